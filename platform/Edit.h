#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QLineEdit>

namespace vantorel {

// A one-line edit field. OnEditingDone comes when the user presses Enter in
// the field or leaves it for another control, whether or not the text
// changed; texts set by the program raise nothing. Enter then goes on to the
// window, which clicks its default button.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);

    std::string Text() const;
    void SetText(const std::string& text);

    std::int32_t Tag = 0;
    std::function<void(TEdit& sender)> OnEditingDone;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void EditingDone();
};

}  // namespace vantorel
