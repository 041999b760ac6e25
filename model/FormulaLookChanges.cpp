#include "model/Drawing.h"

namespace vantorel {

bool TDrawing::TakeColour(std::int32_t k, TColor32 colour) {
    std::optional<TColor32>& chosen = Looks[static_cast<std::size_t>(k - 1)].Colour;
    if (chosen == colour) return false;
    chosen = colour;
    Modified = true;
    return true;
}

bool TDrawing::TakeShown(std::int32_t k, bool shown) {
    bool& current = Looks[static_cast<std::size_t>(k - 1)].Shown;
    if (current == shown) return false;
    current = shown;
    Modified = true;
    Retrace.fill(false);
    // Its curves were not traced while it was hidden.
    if (shown && CurvesValid && Formulas.Accepted(k)) Retrace[static_cast<std::size_t>(k - 1)] = true;
    return Retrace[static_cast<std::size_t>(k - 1)];
}

}  // namespace vantorel
