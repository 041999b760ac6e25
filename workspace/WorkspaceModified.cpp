#include "workspace/Workspace.h"

namespace vantorel {

void TWorkspace::MarkSaved() {
    Model.Modified = false;
    SavedTexts = Typed;
    TellModified();
}

void TWorkspace::TellModified() {
    if (ToldModified == Model.Modified) return;
    ToldModified = Model.Modified;
    for (TWorkspaceListener* listener : Listeners) listener->ModifiedChanged();
}

}  // namespace vantorel
