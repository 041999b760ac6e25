#pragma once

#include <array>

#include "DefaultFormulas.h"

namespace vantorel::bench {

// Value and gradient of a default formula at (x, y), written in C++; the
// value is returned, the gradient stored.
using ValueAndGradient = double (*)(const double* point, double* gradient);

// Hand-written for the second and the third default formula (the others
// have no entry).
extern const std::array<ValueAndGradient, 4> kHandWrittenGradients;

}  // namespace vantorel::bench
