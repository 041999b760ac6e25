#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::OnSaveImages() {
    ImagesToSave->show();
    ImagesToSave->raise();
    ImagesToSave->activateWindow();
}

TPageInput TVantorel2D::PageToExport() {
    return PageInputOf(Drawing, Workspace.Document());
}

}  // namespace vantorel
