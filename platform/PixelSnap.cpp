#include "platform/PixelSnap.h"

#include <cmath>
#include <cstddef>

namespace vantorel {
namespace {

// A stretch whose ends differ across it by no more than this, in device
// pixels, runs along the axis: the tracer's rounding, not a slope.
constexpr double kAlongAxis = 2e-4;
// How close below the middle of a pixel a stroke's edge still counts as
// on it, so that the rounding on either side goes the same way.
constexpr double kOnMiddle = 1e-3;

// The stroke's middle, moved so that its first edge lies on the nearest
// pixel boundary.
float OnBoundary(float coordinate, double halfWidth, double scale) {
    const double edge = std::floor(coordinate * scale - halfWidth + 0.5 + kOnMiddle);
    return static_cast<float>((edge + halfWidth) / scale);
}

}  // namespace

std::vector<TFloatPoint> SnappedToPixels(std::span<const TFloatPoint> points, float strokeWidth, double scale) {
    const double halfWidth = strokeWidth * scale / 2;
    std::vector<TFloatPoint> snapped(points.begin(), points.end());
    std::vector<bool> snapX(points.size()), snapY(points.size());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double dx = std::abs(static_cast<double>(points[i + 1].X) - points[i].X) * scale;
        const double dy = std::abs(static_cast<double>(points[i + 1].Y) - points[i].Y) * scale;
        if (dx <= kAlongAxis && dy > kAlongAxis) snapX[i] = snapX[i + 1] = true;
        if (dy <= kAlongAxis && dx > kAlongAxis) snapY[i] = snapY[i + 1] = true;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (snapX[i]) snapped[i].X = OnBoundary(points[i].X, halfWidth, scale);
        if (snapY[i]) snapped[i].Y = OnBoundary(points[i].Y, halfWidth, scale);
    }
    return snapped;
}

}  // namespace vantorel
