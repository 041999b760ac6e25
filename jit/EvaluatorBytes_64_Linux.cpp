#include "jit/EvaluatorBytes_64_Linux.h"

#include <utility>

#include "common/Error.h"
#include "formula/ConstTableLayout.h"
#include "jit/CodeCompiler.h"

namespace vantorel {

namespace {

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

void TEvaluatorBytes_64::LoadFrom(std::shared_ptr<const TFormulaSnapshot> snapshot) {
    const std::vector<double>& table = snapshot->ConstTable;
    LoadCodes(std::move(snapshot), table);
}

void TEvaluatorBytes_64::LoadFromParser(const TFunctionParserBytes_64& parser) {
    // As LoadCodes does, also when the snapshot refuses the parse.
    ReleaseCodes();
    LoadFrom(std::make_shared<const TFormulaSnapshot>(parser));
}

void TEvaluatorBytes_64::LoadCopyOf(const TEvaluatorBytes_64& original) {
    LoadCodes(original.Snapshot, original.ConstTable);
}

void TEvaluatorBytes_64::LoadCodes(std::shared_ptr<const TFormulaSnapshot> snapshot,
                                   const std::vector<double>& table) {
    // The old codes address the table about to be replaced: none may stay
    // callable, whatever fails below.
    ReleaseCodes();
    snapshot->Compile();
    NumVars = snapshot->NumVars;
    NumParams = snapshot->NumParams;
    DerivBase = snapshot->DerivBase;
    Deriv2Base = snapshot->Deriv2Base;
    UsedLetters = snapshot->UsedLetters;
    PostfixCode = snapshot->PostfixCode;
    // Generated code writes the working cells at the table's end at every
    // call. Spare room after them keeps the cache lines they are on from
    // whatever is allocated next, which another formula's trace, on another
    // core, may be using: sharing a line slows both traces.
    ConstTable.reserve(table.size() + kSpareCellsAfterTable);
    ConstTable.assign(table.begin(), table.end());
    LoadCode(snapshot->Code(TCodeOrder::Value), ConstTable.data(), ValueBuffer, ValueCode);
    LoadCode(snapshot->Code(TCodeOrder::FirstOrder), ConstTable.data(), FirstOrderBuffer, FirstOrderCode);
    LoadCode(snapshot->Code(TCodeOrder::SecondOrder), ConstTable.data(), SecondOrderBuffer, SecondOrderCode);
    Snapshot = std::move(snapshot);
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
