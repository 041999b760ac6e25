#pragma once

#include <array>
#include <vector>

#include "common/ByteArray.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/EvaluatorBytes_64_Linux.h"

namespace vantorel::testing {

// Everything an evaluator says about one point.
struct EvaluatorOutput {
    double Value = 0;                       // Value
    std::array<double, 2> Gradient{};       // EvalGradient
    double SecondOrderValue = 0;            // EvalSecondOrder
    std::array<double, 2> SecondOrderGradient{};
    std::array<double, 4> Hessian{};
};

// Calls Value, EvalGradient and EvalSecondOrder and records a test failure
// if any call leaves something on the x87 register stack.
EvaluatorOutput EvaluateAll(TEvaluatorBytes_64& evaluator, const std::array<double, 2>& point);

// Makes the parser's last result the given postfix code over the given
// table (guards, the seven parameters p..v, numbers), as Parse would leave
// it for the main window: two blocks of working cells appended.
void SetParserResult(TFunctionParserBytes_64& parser, ByteArray postfix, std::vector<double> table);

}  // namespace vantorel::testing
