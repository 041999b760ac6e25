#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::OnSaveImages() {
    ImagesToSave->show();
    ImagesToSave->raise();
    ImagesToSave->activateWindow();
}

TPageInput TVantorel2D::PageToExport() {
    // A page keeps the picture: it waits for the certified one.
    Workspace.FinishTracing();
    return PageInputOf(Drawing, Workspace.Document());
}

}  // namespace vantorel
