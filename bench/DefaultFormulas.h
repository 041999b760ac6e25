#pragma once

#include <array>

namespace vantorel::bench {

// The four formulas the main window starts with, in its own notation.
inline constexpr std::array<const char*, 4> kDefaultFormulas = {
    "(x - 3y/4 + r x^2 - 2 xy + s y^2)^2 + (px^2- 2 xy +  y^2)^2- (q x^2- y^2+ 3xy)^2",
    " x^2-y^2-sx+ry",
    "r cos(x+y)- sin(2 t x)",
    "q x^3 y - t x^2y^2- u x y^2 + v y^4 + p x^4",
};

// Fixed values of p, q, r, s, t, u, v for every variant.
inline constexpr std::array<double, 7> kParameters = {0.3, 0.7, 0.5, 0.2, 0.9, 0.4, 0.6};
inline constexpr double P = kParameters[0], Q = kParameters[1], R = kParameters[2],
                        S = kParameters[3], T = kParameters[4], U = kParameters[5],
                        V = kParameters[6];

// A variant's evaluation of one formula at (x, y), called through a pointer.
using Evaluation = double (*)(const double* point);

}  // namespace vantorel::bench
