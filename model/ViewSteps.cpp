#include <cmath>

#include "model/Drawing.h"

namespace vantorel {
namespace {

// The view moves by tenths of its size.
constexpr double kViewTenth = 0.1;

}  // namespace

bool TDrawing::TakeViewStep(const TZoomAtStep& step) {
    const TDomainRecord& domain = DomainRecord;
    const double scale = std::pow(kZoomPerNotch, -step.Notches);
    const DomainPoint fixed = domain.FromPanelToDomain(step.Pixel);
    DomainPoint minCorner{};
    DomainPoint maxCorner{};
    // Distances from the fixed point scale alike on both sides, so the point
    // keeps its place in the panel.
    for (int a = 0; a < 2; ++a) {
        minCorner[a] = fixed[a] - (fixed[a] - domain.MinCorner()[a]) * scale;
        maxCorner[a] = fixed[a] + (domain.MaxCorner()[a] - fixed[a]) * scale;
    }
    return TakeDomainStep(minCorner, maxCorner);
}

bool TDrawing::TakeViewStep(const TPanViewStep& step) {
    const TDomainRecord& domain = DomainRecord;
    const DomainPoint tenths{step.TenthsX, step.TenthsY};
    DomainPoint minCorner{};
    DomainPoint maxCorner{};
    for (int a = 0; a < 2; ++a) {
        const double shift = tenths[a] * kViewTenth * domain.Extent()[a];
        minCorner[a] = domain.MinCorner()[a] + shift;
        maxCorner[a] = domain.MaxCorner()[a] + shift;
    }
    return TakeDomainStep(minCorner, maxCorner);
}

bool TDrawing::TakeViewStep(const TResetViewStep&) {
    if (!Valid) return false;
    const auto atHome = [&] {
        return DomainRecord.MinCorner() == HomeMinCorner && DomainRecord.MaxCorner() == HomeMaxCorner;
    };
    const bool moved = !atHome() && TakeDomainStep(HomeMinCorner, HomeMaxCorner);
    // A Draw places the axes from the home corners, so placing them again
    // there brings them back.
    if (atHome()) DomainRecord = TDomainRecord(HomeMinCorner, HomeMaxCorner);
    return moved;
}

void TDrawing::MoveAxis(bool yAxis, const TPoint& pixel) {
    const DomainPoint point = DomainRecord.FromPanelToDomain(pixel);
    const int across = yAxis ? 0 : 1;
    DomainRecord = DomainRecord.WithAxisDraggedTo(across, point[static_cast<std::size_t>(across)]);
}

}  // namespace vantorel
