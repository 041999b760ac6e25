#include "model/Drawing.h"

namespace vantorel {

bool TDrawing::TakeColour(std::int32_t k, TColor32 colour) {
    std::optional<TColor32>& chosen = Looks[static_cast<std::size_t>(k - 1)].Colour;
    if (chosen == colour) return false;
    chosen = colour;
    return true;
}

bool TDrawing::TakeShown(std::int32_t k, bool shown) {
    bool& current = Looks[static_cast<std::size_t>(k - 1)].Shown;
    if (current == shown) return false;
    current = shown;
    Retrace.fill(false);
    // Its curves were not traced while it was hidden.
    if (shown && CurvesValid && k <= Formulas.FunctionCount) Retrace[static_cast<std::size_t>(k - 1)] = true;
    return true;
}

}  // namespace vantorel
