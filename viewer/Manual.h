#pragma once

#include <QLabel>
#include <QPointer>

#include "platform/Form.h"
#include "platform/Memo.h"

namespace vantorel {

// The manual window: what the program is and who makes it, and below that
// the user's guide with the mouse shortcuts. It is not modal, and it is
// destroyed when the user closes it.
class TManual : public TForm {
public:
    // A window of its own; destroyed with its owner if still open then.
    explicit TManual(QWidget* owner);

    QLabel* titleLabel = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* PurposeLabel = nullptr;
    QLabel* AuthorLabel = nullptr;
    QLabel* AddressLabel = nullptr;
    QLabel* FreewareLabel = nullptr;
    QLabel* ManualLabel = nullptr;
    TMemo* Memo1 = nullptr;
    // Closes the window, as Esc does.
    TButton* CloseButton = nullptr;

protected:
    // The guide grows and shrinks with the window, the Close button keeps
    // to its bottom right corner; the labels stay.
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void OnCreateManual();
};

// The program's one reference to the current manual window.
class TManualReference {
public:
    // "Manual...": a new manual window over owner, unless the current one is
    // on screen; then nothing happens, and that window is not even raised.
    void Show(QWidget& owner);

    // The window last shown; null once it was destroyed.
    TManual* Current() const { return Window; }

private:
    QPointer<TManual> Window;
};

}  // namespace vantorel
