#pragma once

#include <stdexcept>
#include <vector>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace vantorel {

// An item's caption as shown, without the "&" that marks its letter.
inline QString MenuCaption(const QAction& item) { return QString(item.text()).remove('&'); }

// The item that the captions lead to, from the menu bar down through submenus.
inline QAction& MenuItem(QMainWindow& window, const std::vector<QString>& captions) {
    QList<QAction*> items = window.menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& caption : captions) {
        if (found != nullptr) items = found->menu()->actions();
        found = nullptr;
        for (QAction* item : items)
            if (item->text() == caption || MenuCaption(*item) == caption) found = item;
        if (found == nullptr) throw std::runtime_error("no menu item " + caption.toStdString());
    }
    return *found;
}

}  // namespace vantorel
