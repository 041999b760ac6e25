#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/ByteArray.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/CodeBuffer.h"
#include "jit/FormulaSnapshot.h"

namespace vantorel {

// One formula in executable form for one thread: copies of its snapshot's
// value code and of the two codes that carry first and second directional
// derivatives, over its own copy of the constant table, whose parameter
// cells take new values without recompiling.
//
// The derivative codes write working cells of the table, so calls of one
// evaluator must never overlap.
class TEvaluatorBytes_64 {
public:
    TEvaluatorBytes_64() = default;
    ~TEvaluatorBytes_64();
    TEvaluatorBytes_64(const TEvaluatorBytes_64&) = delete;
    TEvaluatorBytes_64& operator=(const TEvaluatorBytes_64&) = delete;

    // Maps copies of the snapshot's codes over a table of its own, a copy of
    // the snapshot's (every parameter 0), compiling the snapshot first where
    // no thread has. Throws Error; afterwards the evaluator must not be
    // evaluated until a later load succeeds.
    void LoadFrom(std::shared_ptr<const TFormulaSnapshot> snapshot);

    // Takes the parser's last result, a formula in the two variables x and
    // y, into a snapshot of its own, and loads from it. Throws Error as
    // LoadFrom and the snapshot do.
    void LoadFromParser(const TFunctionParserBytes_64& parser);

    // Copies `original`, its table with the parameter values and the codes
    // of its snapshot, so that the two evaluators can be called at the same
    // time; nothing is compiled. Throws Error as LoadFrom does.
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

    // What the codes were copied from.
    std::shared_ptr<const TFormulaSnapshot> Snapshot;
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
    // Maps the snapshot's codes, compiled, over a copy of `table`.
    void LoadCodes(std::shared_ptr<const TFormulaSnapshot> snapshot, const std::vector<double>& table);
};

}  // namespace vantorel
