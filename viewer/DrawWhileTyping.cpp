#include "platform/UserSettings.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::AddDrawWhileTypingItem(QMenu& view) {
    DrawWhileTypingItem = &AddMenuItem(view, "Draw While &Typing", [this] {
        ChooseDrawWhileTyping(DrawWhileTypingItem->isChecked());
        if (!DrawWhileTypingItem->isChecked()) TypingPause.stop();
    });
    DrawWhileTypingItem->setCheckable(true);
    DrawWhileTypingItem->setChecked(DrawWhileTypingChosen());
}

void TVantorel2D::DrawTypedFormulas() {
    TypingPause.stop();
    if (DrawWhileTypingItem->isChecked()) Workspace.DrawTyped();
}

}  // namespace vantorel
