#include "workspace/Workspace.h"

namespace vantorel {

void TWorkspace::MarkSaved() {
    SavedTexts = Typed;
    SetModified(false);
}

bool TWorkspace::Changed(bool changed) {
    if (changed) SetModified(true);
    return changed;
}

void TWorkspace::SetModified(bool modified) {
    if (DocumentModified == modified) return;
    DocumentModified = modified;
    for (TWorkspaceListener* listener : Listeners) listener->ModifiedChanged();
}

}  // namespace vantorel
