#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantorel {

// One paragraph of the page, laid out as lines.
struct TextBlock {
    // 1..4 for the block of a formula's text, whose first line gets the
    // formula's colour mark; 0 otherwise.
    std::int32_t FormulaNumber = 0;
    std::int32_t FontHeight = 0;
    // Pixels from one line's top to the next line's top.
    std::int32_t LineHeight = 0;
    // The widest line in pixels.
    std::int32_t Width = 0;
    std::vector<std::string> Lines;
};

}  // namespace vantorel
