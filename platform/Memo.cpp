#include "platform/Memo.h"

#include "platform/HistoryKeys.h"

namespace vantorel {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!SettingText && OnUserEdit) OnUserEdit();
    });
}

std::string TMemo::Text() const { return toPlainText().toStdString(); }

void TMemo::SetText(const std::string& text) {
    SettingText = true;
    setPlainText(QString::fromStdString(text));
    SettingText = false;
}

bool TMemo::event(QEvent* event) {
    // Not taken here, the key reaches the window's Edit menu.
    if (IsHistoryKeyOffer(*event)) {
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

}  // namespace vantorel
