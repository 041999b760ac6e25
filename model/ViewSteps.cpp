#include <cmath>

#include "model/Drawing.h"

namespace vantorel {
namespace {

// The view moves by tenths of its size.
constexpr double kViewTenth = 0.1;

}  // namespace

bool TDrawing::ZoomAt(const TPoint& pixel, double notches) {
    const TDomainRecord& domain = DomainRecord;
    const double scale = std::pow(kZoomPerNotch, -notches);
    const DomainPoint fixed = domain.FromPanelToDomain(pixel);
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

bool TDrawing::PanView(double tenthsX, double tenthsY) {
    const TDomainRecord& domain = DomainRecord;
    const DomainPoint tenths{tenthsX, tenthsY};
    DomainPoint minCorner{};
    DomainPoint maxCorner{};
    for (int a = 0; a < 2; ++a) {
        const double shift = tenths[a] * kViewTenth * domain.Extent()[a];
        minCorner[a] = domain.MinCorner()[a] + shift;
        maxCorner[a] = domain.MaxCorner()[a] + shift;
    }
    return TakeDomainStep(minCorner, maxCorner);
}

bool TDrawing::ResetView() {
    if (!Valid) return false;
    const bool home = DomainRecord.MinCorner() == HomeMinCorner && DomainRecord.MaxCorner() == HomeMaxCorner;
    const bool moved = !home && TakeDomainStep(HomeMinCorner, HomeMaxCorner);
    // A Draw places the axes from the home corners, so placing them again
    // there brings them back.
    if (home || moved) DomainRecord = TDomainRecord(HomeMinCorner, HomeMaxCorner);
    return moved;
}

void TDrawing::MoveAxis(bool yAxis, const TPoint& pixel) {
    const DomainPoint point = DomainRecord.FromPanelToDomain(pixel);
    DomainPoint axes = DomainRecord.AxesPoint();
    if (yAxis)
        axes[0] = point[0];
    else
        axes[1] = point[1];
    DomainRecord = DomainRecord.WithAxesAt(axes);
}

}  // namespace vantorel
