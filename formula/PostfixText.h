#pragma once

#include <string>

#include "formula/FunctionParserBytes_64_Linux.h"

namespace vantorel {

// The parser's postfix code as text, tokens separated by single spaces:
// lower-case letters for variables and parameters, cN for the number in
// cell N, "pi" for pi, "1", and operators and function codes as their byte.
std::string PostfixText(const TFunctionParserBytes_64& parser);

}  // namespace vantorel
