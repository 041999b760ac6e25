#pragma once

#include <cstdint>
#include <string_view>

#include "common/ByteArray.h"

namespace vantorel {

struct OperatorFound {
    std::int32_t End;  // index just before the operator, or the high index
    char Operator;     // the operator, or '?' when none was found
};

// Scans tokens from start to the high index for the first byte of operators
// at bracket depth 0, or a ")" that closes more than was opened. References
// are stepped over whole, so their index bytes are never taken for operators.
OperatorFound FindOperator(std::int32_t start, const Byte* tokens, std::int32_t highIndex,
                           std::string_view operators);

}  // namespace vantorel
