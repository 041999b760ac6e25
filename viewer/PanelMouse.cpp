#include <cstdlib>

#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

// A press this close to an axis, within three pixels, drags the axis.
constexpr std::int64_t kAxisGrip = 4;

}  // namespace

void TVantorel2D::OnMouseDown(TMouseButton button, TShiftState shift, std::int32_t X, std::int32_t Y) {
    if (button != TMouseButton::Left) return;
    LastMouse = {X, Y};
    CtrlDrag = shift.Ctrl;
    // With Ctrl held ShiftDrag keeps its value, false since the last release,
    // so that Ctrl+Shift translates.
    if (!shift.Ctrl) ShiftDrag = shift.Shift;
    if (CtrlDrag || ShiftDrag) return;
    TDomainRecord& domain = Drawing.Domain;
    domain.AxesPixel = domain.FromDomainToPanel(domain.AxesPoint);
    // Near the crossing both flags are set.
    DraggingXAxis = std::abs(std::int64_t{Y} - domain.AxesPixel.Y) < kAxisGrip;
    DraggingYAxis = std::abs(std::int64_t{X} - domain.AxesPixel.X) < kAxisGrip;
    PlainDrag = !DraggingXAxis && !DraggingYAxis;
}

// The button state is not looked at: the flags set by the press say what is
// being dragged, and a move without them shows the read-out.
void TVantorel2D::OnMouseMove(std::int32_t X, std::int32_t Y) {
    if (!Drawing.CurvesValid || TPoint{X, Y} == LastMouse) return;
    TDomainRecord& domain = Drawing.Domain;
    const DomainPoint point = domain.FromPanelToDomain({X, Y});
    if (DraggingXAxis || DraggingYAxis) {
        LastMouse = {X, Y};
        domain.AxesPixel = {X, Y};
        // Near the crossing only the vertical axis moves.
        if (DraggingYAxis)
            domain.AxesPoint[0] = point[0];
        else
            domain.AxesPoint[1] = point[1];
        // The axes are not part of the document: no retrace, no change to save.
        DrawCurves();
        ShowValues(point);
    } else if (CtrlDrag || PlainDrag) {
        ChangeDomain(X, Y, true);
    } else if (ShiftDrag) {
        ChangeDomain(X, Y, false);
    } else if (0 < X && X < kPanelSize && 0 < Y && Y < kPanelSize) {
        ShowValues(point);
    }
}

void TVantorel2D::OnMouseUp() {
    CtrlDrag = false;
    ShiftDrag = false;
    PlainDrag = false;
    DraggingXAxis = false;
    DraggingYAxis = false;
}

}  // namespace vantorel
