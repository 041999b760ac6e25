#pragma once

#include <cstdint>

#include "common/ByteArray.h"

namespace vantorel {

// What a compiler reads: the postfix code, the constant table the code will
// address (it must not move while the code is in use) and the number of
// variables in the input vector.
struct CodeSource {
    ByteSpan Postfix;
    const double* Table = nullptr;
    std::int32_t NumVars = 0;
};

}  // namespace vantorel
