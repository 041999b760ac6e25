#pragma once

#include <bitset>

#include "common/ByteArray.h"

namespace vantorel::testing {

// One value of the reference evaluation with its first and second
// derivatives along the seed direction, in long double, each with the scale
// of the error a correct double-precision evaluation may make on it. A
// result computed through values rounded to double (as spilled values and
// derivative cells are) may differ from the reference by a few units of
// 2^-53 times its error scale.
struct ReferenceValue {
    long double Value = 0;
    long double ErrorScale = 0;
    long double First = 0;
    long double FirstErrorScale = 0;
    long double Second = 0;
    long double SecondErrorScale = 0;
};

struct ReferenceResult {
    ReferenceValue Result;
    // Some argument lay within its error of a domain edge or a branch point,
    // where generated code may rightly take the other branch.
    bool NearEdge = false;
    // Some value left the range where double spills are exact enough (or a
    // trigonometric argument grew beyond what one partial remainder reduces).
    bool OutOfRange = false;
    // The tokens whose fallback value was taken.
    std::bitset<256> Fallbacks;
};

// Which generated code the reference follows: the two differ at a few domain
// edges. The derivative codes fall back on arcsin and arccos already at
// |a| = 1 and on arccosh at a = 1, their arctanh falls back on +-1e100 (the
// huge guard cells) instead of +-230, and their arcsinh has no sign test, so
// that it loses digits for negative arguments (and reaches -inf below about
// -2^32, where a + sqrt(a^2 + 1) vanishes).
enum class ReferenceCode { Value, Derivative };

// The input of a reference evaluation over the variables x and y: the point,
// and for the derivatives the seed direction and the second seed.
struct ReferenceInput {
    double Point[2] = {};
    double Seed[2] = {};
    double SecondSeed[2] = {};
};

// Evaluates postfix code with the operations of the templates and their
// out-of-domain fallbacks: extended precision, pi as loaded by the FPU, mod
// 2 pi and mod pi reductions with the sign of the dividend, the exponential
// saturating where |a log2 e| exceeds the limit cell, 0 for the
// trigonometric functions from 2^63 on, a power's sign (b, a, ln, *, exp is
// a^b) restored for a negative base and a whole exponent, and an odd
// power's (b, a, ~, *, exp) the sign of its base. Derivatives follow
// forward-mode rules: 0 on a fallback, the saturated value itself as the
// exponential's slope. The code must be well formed.
ReferenceResult EvaluateReference(ByteSpan postfix, const double* table, const ReferenceInput& input,
                                  ReferenceCode code = ReferenceCode::Value);

}  // namespace vantorel::testing
