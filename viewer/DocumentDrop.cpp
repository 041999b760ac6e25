#include <optional>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include "document/DocumentNames.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

// The document a drag brings: one local file, ending in .vtl.
std::optional<std::string> DraggedDocument(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
    const std::string fileName = urls.front().toLocalFile().toStdString();
    if (!IsDocumentArgument(fileName)) return std::nullopt;
    return fileName;
}

}  // namespace

void TVantorel2D::dragEnterEvent(QDragEnterEvent* event) {
    if (DraggedDocument(*event->mimeData())) event->acceptProposedAction();
}

// The drag ends first: the save question is not asked while the other
// program waits for the drop.
void TVantorel2D::dropEvent(QDropEvent* event) {
    const std::optional<std::string> fileName = DraggedDocument(*event->mimeData());
    if (!fileName) return;
    event->acceptProposedAction();
    QTimer::singleShot(0, this, [this, name = *fileName] { OpenFile(name); });
}

}  // namespace vantorel
