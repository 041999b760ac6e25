#include <cmath>

#include "model/Drawing.h"

namespace vantorel {
namespace {

// The view moves by tenths of its size.
constexpr double kViewTenth = 0.1;

}  // namespace

bool TDrawing::TakeViewStep(const TZoomAtStep& step) {
    const double scale = std::pow(kZoomPerNotch, -step.Notches);
    const DomainPoint fixed = Domain.FromPanelToDomain(step.Pixel);
    TDomainRecord next = Domain;
    // Distances from the fixed point scale alike on both sides, so the point
    // keeps its place in the panel.
    for (int a = 0; a < 2; ++a) {
        next.MinCorner[a] = fixed[a] - (fixed[a] - Domain.MinCorner[a]) * scale;
        next.MaxCorner[a] = fixed[a] + (Domain.MaxCorner[a] - fixed[a]) * scale;
    }
    return TakeDomainStep(next);
}

bool TDrawing::TakeViewStep(const TPanViewStep& step) {
    TDomainRecord next = Domain;
    const DomainPoint tenths{step.TenthsX, step.TenthsY};
    for (int a = 0; a < 2; ++a) {
        const double shift = tenths[a] * kViewTenth * Domain.Extent[a];
        next.MinCorner[a] = Domain.MinCorner[a] + shift;
        next.MaxCorner[a] = Domain.MaxCorner[a] + shift;
    }
    return TakeDomainStep(next);
}

bool TDrawing::TakeViewStep(const TResetViewStep&) {
    if (!CurvesValid) return false;
    bool moved = false;
    if (Domain.MinCorner != HomeMinCorner || Domain.MaxCorner != HomeMaxCorner) {
        TDomainRecord next = Domain;
        next.MinCorner = HomeMinCorner;
        next.MaxCorner = HomeMaxCorner;
        moved = TakeDomainStep(next);
    }
    // A Draw places the axes from the home corners, so placing them again
    // there brings them back.
    if (Domain.MinCorner == HomeMinCorner && Domain.MaxCorner == HomeMaxCorner) Domain.PlaceAxes();
    return moved;
}

}  // namespace vantorel
