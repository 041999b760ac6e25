#pragma once

#include <bitset>

#include "common/ByteArray.h"

namespace vantorel::testing {

// One value of the reference evaluation: the value in long double and the
// scale of the error a correct double-precision evaluation may make on it.
// A result computed through values rounded to double (as spilled values are)
// may differ from the reference by a few units of 2^-53 times ErrorScale.
struct ReferenceValue {
    long double Value = 0;
    long double ErrorScale = 0;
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

// Evaluates postfix code with the operations of the value templates and their
// out-of-domain fallbacks: extended precision, pi as loaded by the FPU, mod
// 2 pi and mod pi reductions with the sign of the dividend, the exponential
// saturating at |a log2 e| > table[5]. The code must be well formed.
ReferenceResult EvaluateReference(ByteSpan postfix, const double* table, const double* input);

}  // namespace vantorel::testing
