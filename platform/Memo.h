#pragma once

#include <string>

#include <QPlainTextEdit>

namespace vantorel {

// A text field of several lines; Enter starts a new line.
class TMemo : public QPlainTextEdit {
public:
    explicit TMemo(QWidget* parent);

    // The whole text, lines joined by LF.
    std::string Text() const;
    void SetText(const std::string& text);
};

}  // namespace vantorel
