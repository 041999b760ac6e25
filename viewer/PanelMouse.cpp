#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

// The read-out covers the panel's inner pixels.
bool InReadout(std::int32_t X, std::int32_t Y) { return 0 < X && X < kPanelSize && 0 < Y && Y < kPanelSize; }

}  // namespace

void TVantorel2D::OnMouseDown(TMouseButton button, TShiftState shift, std::int32_t X, std::int32_t Y) {
    if (button != TMouseButton::Left && button != TMouseButton::Right) return;
    LastMouse = {X, Y};
    Drag = button == TMouseButton::Right ? TPanelDrag::ZoomBox : Workspace.DragAt({X, Y}, shift.Ctrl, shift.Shift);
    if (Drag == TPanelDrag::ZoomBox) ZoomBoxStart = LastMouse;
}

// The button state is not looked at: the drag fixed by the press says what
// is being dragged, and a move without one shows the read-out.
void TVantorel2D::OnMouseMove(std::int32_t X, std::int32_t Y) {
    TrackPointer(X, Y);
    if (!Drawing.CurvesValid() || TPoint{X, Y} == LastMouse) return;
    const DomainPoint point = Drawing.Domain().FromPanelToDomain({X, Y});
    if (!Drag) {
        if (InReadout(X, Y)) ShowValues(point);
        ShowAxisGrip(X, Y);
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
        case TPanelDrag::ZoomBox:
            LastMouse = {X, Y};
            DrawCurves();
            return;
    }
}

void TVantorel2D::OnMouseUp() {
    const bool zoomBox = Drag == TPanelDrag::ZoomBox;
    Drag.reset();
    if (!zoomBox) return;
    if (!StepView(TZoomToBoxStep{ZoomBoxStart, LastMouse})) DrawCurves();
}

std::optional<std::pair<TPoint, TPoint>> TVantorel2D::ZoomBox() const {
    if (Drag != TPanelDrag::ZoomBox || LastMouse == ZoomBoxStart) return std::nullopt;
    return std::pair{ZoomBoxStart, LastMouse};
}

void TVantorel2D::ShowAxisGrip(std::int32_t X, std::int32_t Y) {
    switch (Workspace.DragAt({X, Y}, false, false)) {
        case TPanelDrag::MoveXAxis: CurvesBox->setCursor(Qt::SplitVCursor); return;
        case TPanelDrag::MoveYAxis: CurvesBox->setCursor(Qt::SplitHCursor); return;
        default: CurvesBox->unsetCursor(); return;
    }
}

void TVantorel2D::TrackPointer(std::int32_t X, std::int32_t Y) {
    if (InReadout(X, Y))
        Pointer = TPoint{X, Y};
    else
        Pointer.reset();
}

}  // namespace vantorel
