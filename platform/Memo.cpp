#include "platform/Memo.h"

#include <QHelpEvent>
#include <QToolTip>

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

void TMemo::SetMarks(const std::vector<TMemoMark>& marks) {
    const std::string text = Text();
    // Bytes of UTF-8 to Qt's characters.
    const auto position = [&](std::size_t byte) {
        return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(std::min(byte, text.size()))).size());
    };
    QList<QTextEdit::ExtraSelection> selections;
    for (const TMemoMark& mark : marks) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(document());
        selection.cursor.setPosition(position(mark.Begin));
        selection.cursor.setPosition(position(mark.End), QTextCursor::KeepAnchor);
        selection.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        selection.format.setUnderlineColor(Qt::red);
        selection.format.setToolTip(QString::fromStdString(mark.Tip));
        selections.push_back(selection);
    }
    setExtraSelections(selections);
}

std::string TMemo::MarkAt(int position) const {
    for (const QTextEdit::ExtraSelection& selection : extraSelections())
        if (selection.cursor.selectionStart() <= position && position <= selection.cursor.selectionEnd())
            return selection.format.toolTip().toStdString();
    return "";
}

bool TMemo::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QPlainTextEdit::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::string tip = MarkAt(cursorForPosition(help->pos()).position());
    if (tip.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), QString::fromStdString(tip), viewport());
    return true;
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
