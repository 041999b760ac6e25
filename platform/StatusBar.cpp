#include "platform/StatusBar.h"

namespace vantorel {

TStatusBar::TStatusBar(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setIndent(4);
    setTextFormat(Qt::PlainText);
}

void TStatusBar::SetText(const std::string& text) {
    Whole = text;
    ShowText();
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    ShowText();
}

void TStatusBar::ShowText() {
    const QString whole = QString::fromStdString(Whole);
    const int room = contentsRect().width() - 2 * indent();
    const QString shown = fontMetrics().elidedText(whole, Qt::ElideRight, room);
    setText(shown);
    setToolTip(shown == whole ? QString() : whole);
}

}  // namespace vantorel
