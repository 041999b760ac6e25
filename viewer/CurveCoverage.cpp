#include "viewer/CurveCoverage.h"

#include <span>

#include "platform/PixelSnap.h"
#include "platform/PolylineOutline.h"

namespace vantorel {
namespace {

constexpr float kCurveWidth = 1.0f;
constexpr float kCurveMiterLimit = 4.0f;

}  // namespace

TCurveCoverage::TCurveCoverage(std::int32_t width, std::int32_t height, double scale)
    : Coverage(width, height, scale) {}

void TCurveCoverage::Cover(const WireArray& curve, std::uint64_t version) {
    Coverage.Clear();
    for (std::int32_t j = 0; j <= curve.Last; ++j) {
        const Wire& wire = curve.Wires[j];
        // A wire's points after its last are left from longer wires.
        const auto size = static_cast<std::size_t>(wire.Last + 1);
        // A single point draws nothing. Filled one by one, wires over each
        // other would darken the stretches the tracer followed twice.
        if (size < 2) continue;
        // Lines along an axis are crisp, one pixel of full ink.
        const std::vector<TFloatPoint> snapped = SnappedToPixels(std::span(wire.Points).first(size), kCurveWidth, Coverage.Scale);
        Coverage.AddPolygon(PolylineOutline(snapped, kCurveWidth, kCurveMiterLimit));
    }
    Version = version;
}

}  // namespace vantorel
