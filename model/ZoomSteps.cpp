#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/Drawing.h"
#include "model/EqualScales.h"

namespace vantorel {
namespace {

// Fitted curves keep this share of the view free on each side.
constexpr double kFitMargin = 0.05;
// The standard view: -10..10 on both axes.
constexpr double kStandardHalfSize = 10.0;

}  // namespace

bool TDrawing::TakeViewStep(const TZoomToBoxStep& step) {
    const TPoint& corner = step.Corner;
    const TPoint& opposite = step.Opposite;
    if (std::abs(corner.X - opposite.X) < kMinZoomBox || std::abs(corner.Y - opposite.Y) < kMinZoomBox) return false;
    // Panel y grows downwards: the lower pixel row is the larger y.
    const DomainPoint low =
        DomainRecord.FromPanelToDomain(std::min(corner.X, opposite.X), std::max(corner.Y, opposite.Y));
    const DomainPoint high =
        DomainRecord.FromPanelToDomain(std::max(corner.X, opposite.X), std::min(corner.Y, opposite.Y));
    return TakeDomainStep(low, high);
}

bool TDrawing::TakeViewStep(const TFitCurvesStep&) {
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    float top = left;
    float bottom = -left;
    for (std::int32_t k = 1; k <= FormulaSet.FunctionCount(); ++k) {
        if (!FormulaLooks[static_cast<std::size_t>(k - 1)].Shown) continue;
        const WireArray& curve = CurveStore.Curve(k);
        for (std::int32_t j = 0; j <= curve.Last; ++j) {
            const Wire& wire = curve.Wires[j];
            for (std::int32_t n = 0; n <= wire.Last; ++n) {
                const TFloatPoint& point = wire.Points[n];
                left = std::min(left, point.X);
                right = std::max(right, point.X);
                top = std::min(top, point.Y);
                bottom = std::max(bottom, point.Y);
            }
        }
    }
    if (!(left <= right)) return false;
    const DomainPoint low = DomainRecord.FromPanelToDomain(left, bottom);
    const DomainPoint high = DomainRecord.FromPanelToDomain(right, top);
    DomainPoint minCorner{};
    DomainPoint maxCorner{};
    for (int a = 0; a < 2; ++a) {
        // A curve without width on an axis (a straight line along it)
        // keeps that axis's range about the line.
        const double extent = high[a] > low[a] ? high[a] - low[a] : DomainRecord.Extent()[a];
        const double middle = (low[a] + high[a]) * 0.5;
        const double half = extent * (0.5 + kFitMargin);
        minCorner[a] = middle - half;
        maxCorner[a] = middle + half;
    }
    return TakeDomainStep(minCorner, maxCorner);
}

bool TDrawing::TakeViewStep(const TStandardViewStep&) {
    const DomainPoint minCorner{-kStandardHalfSize, -kStandardHalfSize};
    const DomainPoint maxCorner{kStandardHalfSize, kStandardHalfSize};
    if (minCorner == DomainRecord.MinCorner() && maxCorner == DomainRecord.MaxCorner()) return false;
    return TakeDomainStep(minCorner, maxCorner);
}

bool TDrawing::TakeEqualScales(bool locked) {
    if (locked == ScalesLocked) return false;
    ScalesLocked = locked;
    if (!locked || !Valid) return false;
    const TDomainRecord next = WithEqualScales(DomainRecord);
    if (next.MinCorner() == DomainRecord.MinCorner() && next.MaxCorner() == DomainRecord.MaxCorner()) return false;
    return TakeDomainStep(next.MinCorner(), next.MaxCorner());
}

}  // namespace vantorel
