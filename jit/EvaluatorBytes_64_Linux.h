#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "common/ByteArray.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/CodeBuffer.h"

namespace vantorel {

// One formula in executable form: its value code and the two codes that
// carry first and second directional derivatives, over its own copy of the
// constant table, whose parameter cells take new values without recompiling.
//
// The derivative codes write working cells of the table, so calls of one
// evaluator must never overlap.
class TEvaluatorBytes_64 {
public:
    TEvaluatorBytes_64() = default;
    ~TEvaluatorBytes_64();
    TEvaluatorBytes_64(const TEvaluatorBytes_64&) = delete;
    TEvaluatorBytes_64& operator=(const TEvaluatorBytes_64&) = delete;

    // Takes the parser's last result, a formula in the two variables x and
    // y, and compiles value, first-order and second-order code, in this
    // order. Throws Error; afterwards the evaluator must not be evaluated
    // until a later load succeeds.
    void LoadFromParser(const TFunctionParserBytes_64& parser);

    // Compiles the formula of `original` again over a table of its own, so
    // that the two evaluators can be called at the same time. Throws Error
    // as LoadFromParser does.
    void LoadCopyOf(const TEvaluatorBytes_64& original);

    // Parameter values in the order of the parser's parameter letters;
    // more values than parameters, or none, change nothing.
    void SetParameters(std::span<const double> values);

    // The parameter values of `original`, which has the same formula.
    void SetParametersAs(const TEvaluatorBytes_64& original);

    // f(x, y) by the value code.
    double Value(const std::array<double, 2>& point) const;

    // (fx, fy) at the point.
    void EvalGradient(std::array<double, 2>& gradient, const std::array<double, 2>& point);

    // f, (fx, fy) and the Hessian in row order (fxx, fxy, fxy, fyy). The
    // value is the second-order code's, which differs from Value at a few
    // domain edges.
    void EvalSecondOrder(const std::array<double, 2>& point, double& value,
                         std::array<double, 2>& gradient, std::array<double, 4>& hessian);

    std::vector<double> ConstTable;
    std::int32_t DerivBase = 0;
    std::int32_t Deriv2Base = 0;
    std::int32_t NumVars = 0;
    std::int32_t NumParams = 0;
    ByteArray PostfixCode;
    vantorel::CodeBuffer ValueBuffer;
    vantorel::CodeBuffer FirstOrderBuffer;
    vantorel::CodeBuffer SecondOrderBuffer;
    CodeEntry ValueCode;
    CodeEntry FirstOrderCode;
    CodeEntry SecondOrderCode;
    LetterSet UsedLetters;

private:
    // Unmaps the three codes and clears their entries.
    void ReleaseCodes();
    // Compiles the three codes over the table.
    void CompileCodes();
};

}  // namespace vantorel
