#include <filesystem>

#include "viewer/FVantorel2D.h"
#include "viewer/RecentDocuments.h"

namespace vantorel {

// A fixed set of items, shown as there are documents: an item may be the
// one being chosen while the list changes.
void TVantorel2D::CreateRecentMenu(QMenu& file) {
    RecentMenu = file.addMenu("Open &Recent");
    for (std::size_t k = 0; k < kRecentDocuments; ++k) {
        QAction* item = RecentMenu->addAction(QString());
        connect(item, &QAction::triggered, this, [this, item] { OpenRecent(item->data().toString().toStdString()); });
    }
    ShowRecentDocuments();
}

void TVantorel2D::ShowRecentDocuments() {
    const std::vector<std::string> fileNames = RecentDocuments();
    const QList<QAction*> items = RecentMenu->actions();
    for (qsizetype k = 0; k < items.size(); ++k) {
        const bool used = static_cast<std::size_t>(k) < fileNames.size();
        const QString fileName = used ? QString::fromStdString(fileNames[static_cast<std::size_t>(k)]) : QString();
        items[k]->setData(fileName);
        // A "&" in the name is shown, not taken as the item's key.
        items[k]->setText(QString("&%1 %2").arg(k + 1).arg(QString(fileName).replace("&", "&&")));
        items[k]->setVisible(used);
    }
    RecentMenu->setEnabled(!fileNames.empty());
}

void TVantorel2D::RememberRecent(const std::string& fileName) {
    AddRecentDocument(std::filesystem::absolute(fileName).lexically_normal().string());
    ShowRecentDocuments();
}

void TVantorel2D::OpenRecent(const std::string& fileName) {
    std::error_code ignored;
    if (!std::filesystem::exists(fileName, ignored)) {
        RemoveRecentDocument(fileName);
        ShowRecentDocuments();
        Desktop.ShowMessage("\"" + fileName + "\" no longer exists: it is taken off Open Recent.");
        return;
    }
    OpenFile(fileName);
}

}  // namespace vantorel
