#pragma once

#include <array>

#include "DefaultFormulas.h"

namespace vantorel::bench {

// The default formulas written in C++: in long double with the x87 fsin and
// fcos instructions (what the generated code does), and in plain double.
extern const std::array<Evaluation, 4> kLongDoubleFormulas;
extern const std::array<Evaluation, 4> kDoubleFormulas;

}  // namespace vantorel::bench
