/*
 * Passes Qt's clicked signal to OnClick, read at each click, so it may be replaced later.
 */
#include "platform/Button.h"

namespace vantorel {

TButton::TButton(QWidget* parent, const std::string& caption) : QPushButton(QString::fromStdString(caption), parent) {
    connect(this, &QPushButton::clicked, [this] {
        if (OnClick) OnClick();
    });
}

}  // namespace vantorel
