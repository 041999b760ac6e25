#include <QClipboard>
#include <QGuiApplication>

#include "viewer/FVantorel2D.h"

namespace vantorel {

// The buffer's own pixels, at the screen's density, as the panel shows them.
void TVantorel2D::CopyPicture() { QGuiApplication::clipboard()->setImage(CurvesBox->Buffer.View().copy()); }

}  // namespace vantorel
