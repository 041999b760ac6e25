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
    const DomainPoint low = Domain.FromPanelToDomain(std::min(corner.X, opposite.X), std::max(corner.Y, opposite.Y));
    const DomainPoint high = Domain.FromPanelToDomain(std::max(corner.X, opposite.X), std::min(corner.Y, opposite.Y));
    TDomainRecord next = Domain;
    next.MinCorner = low;
    next.MaxCorner = high;
    return TakeDomainStep(next);
}

bool TDrawing::TakeViewStep(const TFitCurvesStep&) {
    float left = std::numeric_limits<float>::infinity();
    float right = -left;
    float top = left;
    float bottom = -left;
    for (std::int32_t k = 1; k <= Formulas.FunctionCount; ++k) {
        if (!Looks[static_cast<std::size_t>(k - 1)].Shown) continue;
        const WireArray& curve = Store.Curve(k);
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
    const DomainPoint low = Domain.FromPanelToDomain(left, bottom);
    const DomainPoint high = Domain.FromPanelToDomain(right, top);
    TDomainRecord next = Domain;
    for (int a = 0; a < 2; ++a) {
        // A curve without width on an axis (a straight line along it)
        // keeps that axis's range about the line.
        const double extent = high[a] > low[a] ? high[a] - low[a] : Domain.Extent[a];
        const double middle = (low[a] + high[a]) * 0.5;
        const double half = extent * (0.5 + kFitMargin);
        next.MinCorner[a] = middle - half;
        next.MaxCorner[a] = middle + half;
    }
    return TakeDomainStep(next);
}

bool TDrawing::TakeViewStep(const TStandardViewStep&) {
    TDomainRecord next = Domain;
    next.MinCorner = {-kStandardHalfSize, -kStandardHalfSize};
    next.MaxCorner = {kStandardHalfSize, kStandardHalfSize};
    if (next.MinCorner == Domain.MinCorner && next.MaxCorner == Domain.MaxCorner) return false;
    return TakeDomainStep(next);
}

bool TDrawing::TakeEqualScales(bool locked) {
    if (locked == ScalesLocked) return false;
    ScalesLocked = locked;
    Modified = true;
    if (!locked || !CurvesValid) return false;
    const TDomainRecord next = WithEqualScales(Domain);
    if (next.MinCorner == Domain.MinCorner && next.MaxCorner == Domain.MaxCorner) return false;
    return TakeDomainStep(next);
}

}  // namespace vantorel
