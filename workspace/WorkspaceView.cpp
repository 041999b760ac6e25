#include "workspace/Workspace.h"

namespace vantorel {

bool TWorkspace::StepDomain(bool taken) {
    if (!Changed(taken)) return false;
    StartTrace();
    ShowDomain();
    AwaitTrace();
    return true;
}

bool TWorkspace::StepView(const TViewStep& step) {
    const DomainPoint axes = Model.Domain().AxesPoint();
    if (StepDomain(Model.StepView(step))) return true;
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
