#include "platform/HistoryKeys.h"

#include <QKeyEvent>

namespace vantorel {

QList<QKeySequence> UndoKeys() { return {QKeySequence(Qt::CTRL | Qt::Key_Z)}; }

QList<QKeySequence> RedoKeys() {
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}

bool IsHistoryKeyOffer(const QEvent& event) {
    if (event.type() != QEvent::ShortcutOverride) return false;
    const QKeySequence pressed(static_cast<const QKeyEvent&>(event).keyCombination());
    return UndoKeys().contains(pressed) || RedoKeys().contains(pressed);
}

}  // namespace vantorel
