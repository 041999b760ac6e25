#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::OnSaveImages() {
    // It opens over the middle of the main window.
    if (!ImagesToSave->isVisible()) {
        const QSize size = ImagesToSave->frameGeometry().size();
        ImagesToSave->move(frameGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    }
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
