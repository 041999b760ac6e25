#pragma once

#include <string>

#include <QLabel>

namespace vantorel {

// A status bar of one text line; a new text replaces the shown one. A text
// longer than the bar shows its start, ended by "...", and the whole as
// its tooltip.
class TStatusBar : public QLabel {
public:
    explicit TStatusBar(QWidget* parent);

    // The whole text, shown or not.
    std::string Text() const { return Whole; }
    void SetText(const std::string& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows as much of the text as the bar holds.
    void ShowText();

    std::string Whole;
};

}  // namespace vantorel
