#include "viewer/CurveCoverage.h"

#include <algorithm>

#include "platform/PolylineOutline.h"

namespace vantorel {
namespace {

constexpr float kCurveWidth = 1.0f;
constexpr float kCurveMiterLimit = 4.0f;

}  // namespace

TCurveCoverage::TCurveCoverage(std::int32_t width, std::int32_t height, double scale)
    : Coverage(width, height, scale) {}

void TCurveCoverage::Cover(WireArray& curve) {
    Coverage.Clear();
    WireSizes.clear();
    Points.clear();
    for (std::int32_t j = 0; j <= curve.Count; ++j) {
        Wire& wire = curve.Wires[j];
        const std::int32_t size = wire.Count + 1;
        WireSizes.push_back(size);
        Points.insert(Points.end(), wire.Points.begin(), wire.Points.begin() + size);
        // A single point draws nothing. Filled one by one, wires over each
        // other would darken the stretches the tracer followed twice.
        if (size < 2) continue;
        wire.Points.resize(size);
        Coverage.AddPolygon(PolylineOutline(wire.Points, kCurveWidth, kCurveMiterLimit));
    }
}

bool TCurveCoverage::MadeFrom(const WireArray& curve) const {
    if (static_cast<std::size_t>(curve.Count + 1) != WireSizes.size()) return false;
    auto point = Points.begin();
    for (std::int32_t j = 0; j <= curve.Count; ++j) {
        const Wire& wire = curve.Wires[j];
        const std::int32_t size = wire.Count + 1;
        if (size != WireSizes[static_cast<std::size_t>(j)]) return false;
        // Compared as numbers: a point that is not a number never matches,
        // and its wire is covered again.
        if (!std::equal(wire.Points.begin(), wire.Points.begin() + size, point)) return false;
        point += size;
    }
    return true;
}

}  // namespace vantorel
