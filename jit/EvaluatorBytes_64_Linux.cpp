#include "jit/EvaluatorBytes_64_Linux.h"

#include "common/Error.h"
#include "formula/ConstTableLayout.h"
#include "jit/FirstOrderCode.h"
#include "formula/PostfixReader.h"
#include "jit/SecondOrderCode.h"
#include "jit/ValueCode.h"

namespace vantorel {

namespace {

constexpr const char* ENotTwoVariables = "The evaluator takes formulas in two variables";

constexpr std::int32_t kVariables = 2;

// Two cache lines of doubles, as processors that fetch lines in pairs need.
constexpr std::size_t kSpareCellsAfterTable = 16;

// Input vectors: the point (x, y), its seed, then its second seed, which the
// callers leave 0.
using FirstOrderInput = std::array<double, 2 * kVariables>;
using SecondOrderInput = std::array<double, 3 * kVariables>;

}  // namespace

TEvaluatorBytes_64::~TEvaluatorBytes_64() {
    try {
        ReleaseCodes();
    } catch (const Error&) {
        // A mapping the system would not take back stays with the process.
    }
}

void TEvaluatorBytes_64::ReleaseCodes() {
    ReleaseCode(ValueBuffer, ValueCode);
    ReleaseCode(FirstOrderBuffer, FirstOrderCode);
    ReleaseCode(SecondOrderBuffer, SecondOrderCode);
}

void TEvaluatorBytes_64::LoadFromParser(const TFunctionParserBytes_64& parser) {
    // The old codes address the table about to be replaced: none may stay
    // callable, whatever fails below.
    ReleaseCodes();
    if (parser.NumVars != kVariables) throw Error(ENotTwoVariables);
    NumVars = parser.NumVars;
    NumParams = parser.NumParams;
    DerivBase = parser.LastCell;
    Deriv2Base = parser.MidWorkCell;
    UsedLetters = parser.UsedLetters;
    if (!parser.ConstTable.empty()) ConstTable = parser.ConstTable;
    // Generated code writes the working cells at the table's end at every
    // call. Spare room after them keeps the cache lines they are on from
    // whatever is allocated next, which another formula's trace, on another
    // core, may be using: sharing a line slows both traces.
    ConstTable.reserve(ConstTable.size() + kSpareCellsAfterTable);
    // The derivative codes write both blocks of working cells; a table that
    // ends before them would have them write beyond it.
    const std::size_t workingEnd = static_cast<std::size_t>(2 * Deriv2Base - DerivBase);
    if (ConstTable.size() <= workingEnd) throw Error(EFailedAnalysis);
    PostfixCode = parser.PostfixCode;
    CompileCodes();
}

void TEvaluatorBytes_64::LoadCopyOf(const TEvaluatorBytes_64& original) {
    ReleaseCodes();
    NumVars = original.NumVars;
    NumParams = original.NumParams;
    DerivBase = original.DerivBase;
    Deriv2Base = original.Deriv2Base;
    UsedLetters = original.UsedLetters;
    ConstTable = original.ConstTable;
    ConstTable.reserve(ConstTable.size() + kSpareCellsAfterTable);
    PostfixCode = original.PostfixCode;
    CompileCodes();
}

void TEvaluatorBytes_64::CompileCodes() {
    const CodeSource source{PostfixCode, ConstTable.data(), NumVars, DerivBase, Deriv2Base};
    CompileValueCode(source, ValueBuffer, ValueCode);
    CompileFirstOrderCode(source, FirstOrderBuffer, FirstOrderCode);
    CompileSecondOrderCode(source, SecondOrderBuffer, SecondOrderCode);
}

void TEvaluatorBytes_64::SetParameters(std::span<const double> values) {
    if (values.empty() || values.size() > static_cast<std::size_t>(NumParams)) return;
    std::copy(values.begin(), values.end(), ConstTable.begin() + kFirstParameterCell);
}

void TEvaluatorBytes_64::SetParametersAs(const TEvaluatorBytes_64& original) {
    const auto first = original.ConstTable.begin() + kFirstParameterCell;
    std::copy(first, first + NumParams, ConstTable.begin() + kFirstParameterCell);
}

double TEvaluatorBytes_64::Value(const std::array<double, 2>& point) const {
    return ValueCode(point.data(), kVariables - 1);
}

void TEvaluatorBytes_64::EvalGradient(std::array<double, 2>& gradient,
                                      const std::array<double, 2>& point) {
    FirstOrderInput input = {point[0], point[1], 1, 0};
    FirstOrderCode(input.data(), input.size() - 1);
    gradient[0] = ConstTable[DerivBase + 1];
    input = {point[0], point[1], 0, 1};
    FirstOrderCode(input.data(), input.size() - 1);
    gradient[1] = ConstTable[DerivBase + 1];
}

void TEvaluatorBytes_64::EvalSecondOrder(const std::array<double, 2>& point, double& value,
                                         std::array<double, 2>& gradient,
                                         std::array<double, 4>& hessian) {
    SecondOrderInput input = {point[0], point[1], 1, 0, 0, 0};
    value = SecondOrderCode(input.data(), input.size() - 1);
    gradient[0] = ConstTable[DerivBase + 1];
    hessian[0] = ConstTable[Deriv2Base + 1];

    input = {point[0], point[1], 0, 1, 0, 0};
    SecondOrderCode(input.data(), input.size() - 1);
    gradient[1] = ConstTable[DerivBase + 1];
    hessian[3] = ConstTable[Deriv2Base + 1];

    // Along (1, 1) the second derivative is fxx + 2 fxy + fyy.
    input = {point[0], point[1], 1, 1, 0, 0};
    SecondOrderCode(input.data(), input.size() - 1);
    hessian[1] = (ConstTable[Deriv2Base + 1] - hessian[0] - hessian[3]) * 0.5;
    hessian[2] = hessian[1];
}

}  // namespace vantorel
