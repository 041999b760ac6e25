#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QLineEdit>

namespace vantorel {

// A one-line edit field. OnEditingDone comes when the user presses Enter in
// the field or leaves it for another control, whether or not the text
// changed, and OnUserEdit at every change the user makes to the text; texts
// set by the program raise neither. Enter then goes on to the window, which
// clicks its default button, unless the field's text is not in use (the
// field refused it).
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget* parent);

    std::string Text() const;
    // Also shows the text as in use again.
    void SetText(const std::string& text);

    // Shows (in red) that the field's text is not in use, until it is
    // marked in use again or the program sets a text.
    void SetNotInUse(bool notInUse);
    bool NotInUse() const { return TextNotInUse; }

    std::int32_t Tag = 0;
    std::function<void(TEdit& sender)> OnEditingDone;
    std::function<void()> OnUserEdit;

protected:
    // The undo and redo keys go by to the window (see IsHistoryKeyOffer).
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void EditingDone();

    bool TextNotInUse = false;
};

}  // namespace vantorel
