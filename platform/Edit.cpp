#include "platform/Edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/HistoryKeys.h"

namespace vantorel {

namespace {

// The text colour of a field whose text is not in use.
const QColor kNotInUseColor = Qt::red;

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (OnUserEdit) OnUserEdit();
    });
}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
    // A text too long for the field shows its beginning.
    setCursorPosition(0);
    SetNotInUse(false);
}

void TEdit::SetNotInUse(bool notInUse) {
    if (notInUse == TextNotInUse) return;
    TextNotInUse = notInUse;
    QPalette colours = palette();
    colours.setColor(QPalette::Text, notInUse ? kNotInUseColor : QApplication::palette(this).color(QPalette::Text));
    setPalette(colours);
}

void TEdit::EditingDone() {
    if (OnEditingDone) OnEditingDone(*this);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        EditingDone();
        // A text the field refused keeps the Enter: the window's default
        // button would act without it and wipe the message that says why.
        if (TextNotInUse)
            event->accept();
        else
            event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu or another application taking the keyboard is not leaving the field.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) EditingDone();
}

bool TEdit::event(QEvent* event) {
    // Not taken here, the key reaches the window's Edit menu.
    if (IsHistoryKeyOffer(*event)) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

}  // namespace vantorel
