#pragma once

#include <array>

#include "model/DefaultFormulas.h"

namespace vantorel::bench {

// The four formulas the main window starts with, one a line.
inline constexpr const auto& kDefaultFormulas = vantorel::kDefaultFormulaLines;

// Fixed values of p, q, r, s, t, u, v for every variant.
inline constexpr std::array<double, 7> kParameters = {0.3, 0.7, 0.5, 0.2, 0.9, 0.4, 0.6};
inline constexpr double P = kParameters[0], Q = kParameters[1], R = kParameters[2],
                        S = kParameters[3], T = kParameters[4], U = kParameters[5],
                        V = kParameters[6];

// A variant's evaluation of one formula at (x, y), called through a pointer.
using Evaluation = double (*)(const double* point);

}  // namespace vantorel::bench
