#pragma once

#include <functional>
#include <vector>

#include "support/TraceHelpers.h"

namespace vantorel::testing {

// A curve's zero set written out in C++, in domain coordinates, with the
// points near which the checks do not apply (singular points).
struct TrueCurve {
    std::function<double(double x, double y)> G;
    std::vector<DomainPoint> SingularPoints;
};

// How far a traced picture is from the true curve, in panel pixels.
struct PictureFaults {
    // The farthest recorded point from the curve.
    double WorstPoint = 0;
    // The farthest point inside a segment from the curve, its middle or
    // any other: a segment that cuts across.
    double WorstInside = 0;
    // The farthest point of the true curve from every polyline.
    double WorstMissed = 0;
    // Points of the true curve that were checked.
    std::size_t CurvePoints = 0;
    std::size_t Polylines = 0;
};

// Measures `polylines` (domain points, as the tracer records them) against
// `curve` in the panel of `domain`. The true curve is found where G changes
// sign between neighbours of a lattice `spacing` pixels apart (so a zero of
// even order must be given by its base, G of F = G^2), leaving out sign
// changes across poles.
PictureFaults MeasurePicture(const std::vector<Polyline>& polylines, const TDomainRecord& domain,
                             const TrueCurve& curve, double spacing = 0.5);

// The largest distance, in pixels, from a vertex or a segment's middle of
// one picture to the other picture, both ways: 0 for the same polylines.
double PictureDistance(const std::vector<Polyline>& a, const TDomainRecord& domainA,
                       const std::vector<Polyline>& b, const TDomainRecord& domainB);

}  // namespace vantorel::testing
