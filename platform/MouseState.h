#pragma once

namespace vantorel {

enum class TMouseButton { Left, Right, Middle, Other };

// The keys and the button held while the mouse event happened.
struct TShiftState {
    bool Ctrl = false;
    bool Shift = false;
    bool Left = false;  // the left button is held
};

}  // namespace vantorel
