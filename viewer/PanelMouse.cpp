#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

// The read-out covers the panel's inner pixels.
bool InReadout(std::int32_t X, std::int32_t Y) { return 0 < X && X < kPanelSize && 0 < Y && Y < kPanelSize; }

}  // namespace

void TVantorel2D::OnMouseDown(TMouseButton button, TShiftState shift, std::int32_t X, std::int32_t Y) {
    if (button != TMouseButton::Left) return;
    LastMouse = {X, Y};
    Drag = Workspace.DragAt({X, Y}, shift.Ctrl, shift.Shift);
}

// The button state is not looked at: the drag fixed by the press says what
// is being dragged, and a move without one shows the read-out.
void TVantorel2D::OnMouseMove(std::int32_t X, std::int32_t Y) {
    TrackPointer(X, Y);
    if (!Drawing.CurvesValid() || TPoint{X, Y} == LastMouse) return;
    const DomainPoint point = Drawing.Domain().FromPanelToDomain({X, Y});
    if (!Drag) {
        if (InReadout(X, Y)) ShowValues(point);
        return;
    }
    switch (*Drag) {
        case TPanelDrag::MoveXAxis:
        case TPanelDrag::MoveYAxis:
            LastMouse = {X, Y};
            Workspace.MoveAxis(*Drag, {X, Y});
            ShowValues(point);
            return;
        case TPanelDrag::Pan: ChangeDomain(X, Y, true); return;
        case TPanelDrag::Zoom: ChangeDomain(X, Y, false); return;
    }
}

void TVantorel2D::OnMouseUp() { Drag.reset(); }

void TVantorel2D::TrackPointer(std::int32_t X, std::int32_t Y) {
    if (InReadout(X, Y))
        Pointer = TPoint{X, Y};
    else
        Pointer.reset();
}

}  // namespace vantorel
