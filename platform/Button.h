/*
 * A push button that runs a replaceable callback when clicked, or nothing while that is empty.
 */
#pragma once

#include <functional>
#include <string>

#include <QPushButton>

namespace vantorel {

class TButton : public QPushButton {
public:
    TButton(QWidget* parent, const std::string& caption);

    std::function<void()> OnClick;
};

}  // namespace vantorel
