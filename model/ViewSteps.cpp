#include <cmath>

#include "model/Drawing.h"

namespace vantorel {
namespace {

// The view moves by tenths of its size.
constexpr double kViewTenth = 0.1;

}  // namespace

bool TDrawing::ZoomAt(const TPoint& pixel, double notches) {
    const double scale = std::pow(kZoomPerNotch, -notches);
    const DomainPoint fixed = DomainRecord.FromPanelToDomain(pixel);
    TDomainRecord next = DomainRecord;
    // Distances from the fixed point scale alike on both sides, so the point
    // keeps its place in the panel.
    for (int a = 0; a < 2; ++a) {
        next.MinCorner[a] = fixed[a] - (fixed[a] - DomainRecord.MinCorner[a]) * scale;
        next.MaxCorner[a] = fixed[a] + (DomainRecord.MaxCorner[a] - fixed[a]) * scale;
    }
    return TakeDomainStep(next);
}

bool TDrawing::PanView(double tenthsX, double tenthsY) {
    TDomainRecord next = DomainRecord;
    const DomainPoint tenths{tenthsX, tenthsY};
    for (int a = 0; a < 2; ++a) {
        const double shift = tenths[a] * kViewTenth * DomainRecord.Extent[a];
        next.MinCorner[a] = DomainRecord.MinCorner[a] + shift;
        next.MaxCorner[a] = DomainRecord.MaxCorner[a] + shift;
    }
    return TakeDomainStep(next);
}

bool TDrawing::ResetView() {
    if (!Valid) return false;
    bool moved = false;
    if (DomainRecord.MinCorner != HomeMinCorner || DomainRecord.MaxCorner != HomeMaxCorner) {
        TDomainRecord next = DomainRecord;
        next.MinCorner = HomeMinCorner;
        next.MaxCorner = HomeMaxCorner;
        moved = TakeDomainStep(next);
    }
    // A Draw places the axes from the home corners, so placing them again
    // there brings them back.
    if (DomainRecord.MinCorner == HomeMinCorner && DomainRecord.MaxCorner == HomeMaxCorner) DomainRecord.PlaceAxes();
    return moved;
}

void TDrawing::MoveAxis(bool yAxis, const TPoint& pixel) {
    const DomainPoint point = DomainRecord.FromPanelToDomain(pixel);
    if (yAxis)
        DomainRecord.AxesPoint[0] = point[0];
    else
        DomainRecord.AxesPoint[1] = point[1];
    DomainRecord.AxesPixel = DomainRecord.FromDomainToPanel(DomainRecord.AxesPoint);
}

}  // namespace vantorel
