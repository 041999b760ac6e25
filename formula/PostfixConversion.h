#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/ByteArray.h"

namespace vantorel {

struct OperatorFound {
    std::int32_t End;  // index just before the operator, or the high index
    char Operator;     // the operator, or '?' when none was found
};

// For each "(" of a token sequence the index of the ")" that closes it, -1
// for a "(" left open and for every other byte. References are stepped
// over whole, so their index bytes are never taken for brackets.
std::vector<std::int32_t> ClosingBrackets(const OpenByteArray& tokens);

// Scans tokens from start to the high index for the first byte of operators
// (which holds no bracket) at bracket depth 0, or a ")" that closes more than
// was opened. A bracket group is stepped over at once, by its closing bracket
// (from ClosingBrackets of the same tokens), so that a scan costs no more than
// the tokens outside groups; references are stepped over whole, so their index
// bytes are never taken for operators.
OperatorFound FindOperator(std::int32_t start, const Byte* tokens, std::int32_t highIndex,
                           std::string_view operators, const std::vector<std::int32_t>& closing);

}  // namespace vantorel
