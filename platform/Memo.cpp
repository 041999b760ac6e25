#include "platform/Memo.h"

namespace vantorel {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {}

std::string TMemo::Text() const { return toPlainText().toStdString(); }

void TMemo::SetText(const std::string& text) { setPlainText(QString::fromStdString(text)); }

}  // namespace vantorel
