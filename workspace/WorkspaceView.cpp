#include "workspace/Workspace.h"

namespace vantorel {

bool TWorkspace::StepDomain(bool taken) {
    if (!Changed(taken)) return false;
    StartTrace();
    ShowDomain();
    AwaitTrace();
    return true;
}

bool TWorkspace::Pan(double dx, double dy) { return StepDomain(Model.Pan(dx, dy)); }

bool TWorkspace::Zoom(double dx, double dy) { return StepDomain(Model.Zoom(dx, dy)); }

bool TWorkspace::ZoomAt(const TPoint& pixel, double notches) { return StepDomain(Model.ZoomAt(pixel, notches)); }

bool TWorkspace::PanView(double tenthsX, double tenthsY) { return StepDomain(Model.PanView(tenthsX, tenthsY)); }

bool TWorkspace::ZoomToBox(const TPoint& corner, const TPoint& opposite) {
    return StepDomain(Model.ZoomToBox(corner, opposite));
}

bool TWorkspace::FitCurves() { return StepDomain(Model.FitCurves()); }

bool TWorkspace::StandardView() { return StepDomain(Model.StandardView()); }

bool TWorkspace::ResetView() {
    const DomainPoint axes = Model.Domain().AxesPoint();
    if (StepDomain(Model.ResetView())) return true;
    // Axes brought home alone need a new picture, not a trace.
    if (Model.Domain().AxesPoint() != axes) TellPicture();
    return false;
}

TPanelDrag TWorkspace::DragAt(const TPoint& pixel, bool ctrl, bool shift) {
    return PanelDragAt(Model.Domain(), pixel, ctrl, shift);
}

void TWorkspace::MoveAxis(TPanelDrag axis, const TPoint& pixel) {
    Model.MoveAxis(axis == TPanelDrag::MoveYAxis, pixel);
    // The axes are not part of the document: no retrace, no change to save.
    TellPicture();
}

}  // namespace vantorel
