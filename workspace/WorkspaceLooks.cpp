#include "workspace/Workspace.h"

namespace vantorel {

void TWorkspace::SetColour(std::int32_t k, TColor32 colour) {
    Steps.BeginStep();
    const bool changed = Model.TakeColour(k, colour);
    CloseStep();
    if (!changed) return;
    ShowLooks();
    TellPicture();
}

void TWorkspace::SetShown(std::int32_t k, bool shown) {
    if (Model.Looks[static_cast<std::size_t>(k - 1)].Shown == shown) return;
    Steps.BeginStep();
    const bool marked = Model.TakeShown(k, shown);
    CloseStep();
    ShowLooks();
    if (!marked) {
        TellPicture();
        return;
    }
    StartTrace();
    AwaitTrace();
}

void TWorkspace::SetEqualScales(bool locked) {
    if (Model.EqualScales() == locked) return;
    Steps.BeginStep();
    const bool moved = Model.TakeEqualScales(locked);
    ShowLooks();
    StepDomain(moved);
    CloseStep();
}

void TWorkspace::ShowLooks() {
    Typed.Looks = Model.Looks;
    Typed.EqualScales = Model.EqualScales();
    for (TWorkspaceListener* listener : Listeners) listener->LooksChanged();
    TellModified();
}

}  // namespace vantorel
