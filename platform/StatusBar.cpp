/*
 * A sunken one-line label that takes and returns its text as UTF-8; plain-text format keeps markup
 * characters literal.
 */
#include "platform/StatusBar.h"

namespace vantorel {

TStatusBar::TStatusBar(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setIndent(4);
    setTextFormat(Qt::PlainText);
}

std::string TStatusBar::Text() const { return text().toStdString(); }

void TStatusBar::SetText(const std::string& text) { setText(QString::fromStdString(text)); }

}  // namespace vantorel
