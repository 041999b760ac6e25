#pragma once

#include "common/Points.h"

namespace vantorel {

// Half the side of the square every trace works in.
constexpr double kFrameHalfSide = 2.0;

// The gap between neighbouring doubles at the larger magnitude of a and b:
// the finest step a coordinate between them can take.
double DoubleSpacingAt(double a, double b);

// The coordinates a trace works in: the domain mapped onto -2..2 on each
// axis. Every step and threshold of the tracer is a number in this frame,
// so that the picture depends only on the curve's shape in the panel: not
// on how far the domain is stretched, scaled or shifted. On the square -2..2
// the frame is the domain, exactly.
struct TTraceFrame {
    // Places the rectangle -halfSide..halfSide on each axis over the domain
    // from `domainMin` to `domainMax`.
    void Fit(const DomainPoint& domainMin, const DomainPoint& domainMax, const DomainPoint& halfSide);

    DomainPoint ToDomain(const DomainPoint& u) const {
        return {Centre[0] + Unit[0] * u[0], Centre[1] + Unit[1] * u[1]};
    }

    // A domain point in the frame, to the rounding of the subtraction.
    DomainPoint FromDomain(const DomainPoint& x) const {
        return {(x[0] - Centre[0]) / Unit[0], (x[1] - Centre[1]) / Unit[1]};
    }

    // The domain's centre, and domain units per frame unit on each axis.
    DomainPoint Centre{0.0, 0.0};
    DomainPoint Unit{1.0, 1.0};
};

}  // namespace vantorel
