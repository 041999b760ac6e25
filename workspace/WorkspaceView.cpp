#include "workspace/Workspace.h"

namespace vantorel {

bool TWorkspace::StepDomain(bool taken) {
    if (!taken) return false;
    StartTrace();
    ShowDomain();
    AwaitTrace();
    return true;
}

bool TWorkspace::StepView(const TViewStep& step) {
    const DomainPoint axes = Model.Domain.AxesPoint;
    if (StepDomain(Model.StepView(step))) return true;
    // Axes brought home alone need a new picture, not a trace.
    if (Model.Domain.AxesPoint != axes) TellPicture();
    return false;
}

TPanelDrag TWorkspace::DragAt(const TPoint& pixel, bool ctrl, bool shift) {
    TDomainRecord& domain = Model.Domain;
    // Where the axes are now, whatever moved the domain since they were placed.
    domain.AxesPixel = domain.FromDomainToPanel(domain.AxesPoint);
    return PanelDragAt(domain, pixel, ctrl, shift);
}

void TWorkspace::MoveAxis(TPanelDrag axis, const TPoint& pixel) {
    TDomainRecord& domain = Model.Domain;
    const DomainPoint point = domain.FromPanelToDomain(pixel);
    const int across = axis == TPanelDrag::MoveYAxis ? 0 : 1;
    domain.AxesPoint[across] = point[across];
    domain.AxisDragged[static_cast<std::size_t>(across)] = true;
    domain.AxesPixel = domain.FromDomainToPanel(domain.AxesPoint);
    // The axes are not part of the document: no retrace, no change to save.
    TellPicture();
}

}  // namespace vantorel
