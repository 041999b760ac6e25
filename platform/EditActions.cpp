/*
 * Applies cut, copy or paste to the focused text control, found anew at each call.
 */
#include "platform/EditActions.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vantorel {
namespace {

// The two classes share no base with these methods, so the action is a generic lambda,
// instantiated for each. Without a focused widget both casts give null.
template <typename Action>
void OnFocused(Action action) {
    QWidget* focused = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focused))
        action(*edit);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(focused))
        action(*memo);
}

}  // namespace

void CutFocused() {
    OnFocused([](auto& control) { control.cut(); });
}

void CopyFocused() {
    OnFocused([](auto& control) { control.copy(); });
}

void PasteFocused() {
    OnFocused([](auto& control) { control.paste(); });
}

}  // namespace vantorel
