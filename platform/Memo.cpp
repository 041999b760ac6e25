/*
 * Tells user edits from program changes: SetText holds a flag while setPlainText runs, and
 * textChanged, arriving within that call, then skips OnUserEdit.
 */
#include "platform/Memo.h"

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

}  // namespace vantorel
