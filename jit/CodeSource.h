#pragma once

#include <cstdint>

#include "common/ByteArray.h"

namespace vantorel {

// What a compiler reads: the postfix code, the constant table the code will
// address (it must not move while the code is in use), the number of
// variables in the input vector and, for the derivative codes, where the
// working cells lie: stack position i keeps its first derivative in cell
// DerivBase + i and its second in cell Deriv2Base + i, for i up to
// Deriv2Base - DerivBase.
struct CodeSource {
    ByteSpan Postfix;
    const double* Table = nullptr;
    std::int32_t NumVars = 0;
    std::int32_t DerivBase = 0;
    std::int32_t Deriv2Base = 0;
};

}  // namespace vantorel
