#pragma once

namespace vantorel {

// The formula text of a fresh window: four formulas that show what the
// parameters do.
inline constexpr const char* kDefaultFormulas =
    "(x - 3y/4 + r x^2 - 2 xy + s y^2)^2 + (px^2- 2 xy +  y^2)^2- (q x^2- y^2+ 3xy)^2;\n"
    " x^2-y^2-sx+ry;\n"
    "r cos(x+y)- sin(2 t x);\n"
    "q x^3 y - t x^2y^2- u x y^2 + v y^4 + p x^4";

}  // namespace vantorel
