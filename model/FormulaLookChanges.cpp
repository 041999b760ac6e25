#include "model/Drawing.h"

namespace vantorel {

bool TDrawing::TakeColour(std::int32_t k, TColor32 colour) {
    std::optional<TColor32>& chosen = FormulaLooks[static_cast<std::size_t>(k - 1)].Colour;
    if (chosen == colour) return false;
    chosen = colour;
    return true;
}

bool TDrawing::TakeShown(std::int32_t k, bool shown) {
    bool& current = FormulaLooks[static_cast<std::size_t>(k - 1)].Shown;
    if (current == shown) return false;
    current = shown;
    Marks.fill(false);
    // Its curves were not traced while it was hidden.
    if (shown && Valid && FormulaSet.Accepted(k)) Marks[static_cast<std::size_t>(k - 1)] = true;
    return true;
}

}  // namespace vantorel
