#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::AsHistoryStep(const std::function<void()>& change, bool burst) {
    if (Workspace.StepOpen()) {
        change();
        return;
    }
    Workspace.BeginStep();
    change();
    if (burst)
        Workspace.EndBurstStep();
    else
        Workspace.EndStep();
}

}  // namespace vantorel
