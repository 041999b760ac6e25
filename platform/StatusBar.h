#pragma once

#include <string>

#include <QLabel>

namespace vantorel {

// A status bar of one text line; a new text replaces the shown one.
class TStatusBar : public QLabel {
public:
    explicit TStatusBar(QWidget* parent);

    std::string Text() const;
    void SetText(const std::string& text);
};

}  // namespace vantorel
