#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace vantorel {

// The formulas of a fresh window, one a line: four formulas that show what
// the parameters do.
inline constexpr std::array<const char*, 4> kDefaultFormulaLines = {
    "(x - 3y/4 + r x^2 - 2 xy + s y^2)^2 + (px^2- 2 xy +  y^2)^2- (q x^2- y^2+ 3xy)^2",
    " x^2-y^2-sx+ry",
    "r cos(x+y)- sin(2 t x)",
    "q x^3 y - t x^2y^2- u x y^2 + v y^4 + p x^4",
};

namespace detail {

// The lines, each but the last ended by ";" and a line break.
inline constexpr std::size_t kDefaultFormulasLength = [] {
    std::size_t length = 0;
    for (const char* line : kDefaultFormulaLines) length += std::char_traits<char>::length(line) + 2;
    return length - 2;
}();

inline constexpr std::array<char, kDefaultFormulasLength + 1> kDefaultFormulasText = [] {
    std::array<char, kDefaultFormulasLength + 1> text{};
    std::size_t at = 0;
    for (std::size_t k = 0; k < kDefaultFormulaLines.size(); ++k) {
        if (k > 0) {
            text[at++] = ';';
            text[at++] = '\n';
        }
        for (const char* c = kDefaultFormulaLines[k]; *c != '\0'; ++c) text[at++] = *c;
    }
    return text;
}();

}  // namespace detail

// The formula text of a fresh window, as its formula field shows it.
inline constexpr const char* kDefaultFormulas = detail::kDefaultFormulasText.data();

}  // namespace vantorel
