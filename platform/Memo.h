#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <QPlainTextEdit>

namespace vantorel {

// A stretch of a memo's text marked as at fault: bytes [Begin, End) of its
// Text() when marked, and what is wrong there.
struct TMemoMark {
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::string Tip;
};

// A text field of several lines; Enter starts a new line. OnUserEdit comes
// at every change the user makes to the text (typing, cutting, pasting,
// undoing); a text set by the program raises nothing.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent);

    // The whole text, lines joined by LF.
    std::string Text() const;
    void SetText(const std::string& text);

    // Underlines each mark's text in red, with its tip as the tooltip over
    // it; the marks follow their text while it is edited. Replaces the
    // marks there were.
    void SetMarks(const std::vector<TMemoMark>& marks);
    // The tip of the mark at a position of the text (in Qt's characters),
    // "" where there is none; MarkAtCursor at the cursor.
    std::string MarkAt(int position) const;
    std::string MarkAtCursor() const { return MarkAt(textCursor().position()); }

    std::function<void()> OnUserEdit;

protected:
    // The undo and redo keys go by to the window (see IsHistoryKeyOffer).
    bool event(QEvent* event) override;
    // The tooltip over a mark is its tip.
    bool viewportEvent(QEvent* event) override;

private:
    bool SettingText = false;
};

}  // namespace vantorel
