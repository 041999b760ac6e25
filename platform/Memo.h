#pragma once

#include <functional>
#include <string>

#include <QPlainTextEdit>

namespace vantorel {

// A text field of several lines; Enter starts a new line. OnUserEdit comes
// at every change the user makes to the text (typing, cutting, pasting,
// undoing); a text set by the program raises nothing.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent);

    // The whole text, lines joined by LF.
    std::string Text() const;
    void SetText(const std::string& text);

    std::function<void()> OnUserEdit;

protected:
    // The undo and redo keys go by to the window (see IsHistoryKeyOffer).
    bool event(QEvent* event) override;

private:
    bool SettingText = false;
};

}  // namespace vantorel
