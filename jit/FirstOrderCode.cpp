#include "jit/FirstOrderCode.h"

#include "jit/CodeCompiler.h"
#include "jit/DerivativeCells.h"
#include "jit/FirstOrderTemplates.h"
#include "jit/OperandLoads.h"

namespace vantorel {

namespace {

using namespace derivative;

// What the size pass allows each operand load: the d8 forms of input
// elements and parameter cells take 3 bytes, the long form of a number cell
// 6. With the templates around them an operand reserves 10 bytes for `1` and
// `p`, 12 for a variable, 11 for a parameter and 14 for a number.
constexpr std::int32_t kShortLoad = 3;
constexpr std::int32_t kLongLoad = 6;
static_assert(kFirstOne.Bytes.size() == 10 && kFirstPi.Bytes.size() == 10);
static_assert(kShortLoad + kFirstStoreSeed.Bytes.size() + kShortLoad == 12);
static_assert(kFirstZeroDerivative.Bytes.size() + kShortLoad == 11);
static_assert(kFirstZeroDerivative.Bytes.size() + kLongLoad == 14);

constexpr std::int32_t kOperandRoom = 1;

struct FirstOrderTokenCode {
    Byte Code;
    std::int32_t Room;  // free registers the template needs
    TemplateView Template;
};

constexpr FirstOrderTokenCode kFirstOrderTokens[] = {
    {'1', 1, kFirstOne},
    {'p', 1, kFirstPi},
    {'+', 1, kFirstAdd},
    {'-', 1, kFirstSubtract},
    {'*', 2, kFirstMultiply},
    {'/', 2, kFirstDivide},
    {'#', 1, kFirstNegate},
    {'A', 2, kFirstCos},
    {'B', 2, kFirstSin},
    {'C', 2, kFirstExp},
    {'D', 2, kFirstSqr},
    {'E', 2, kFirstSqrt},
    {'F', 2, kFirstLn},
    {'G', 2, kFirstTan},
    {'H', 2, kFirstSinh},
    {'I', 2, kFirstCosh},
    {'J', 2, kFirstTanh},
    {'K', 2, kFirstArcsin},
    {'L', 2, kFirstArccos},
    {'M', 2, kFirstArctan},
    {'N', 2, kFirstAbs},
    {'O', 2, kFirstCot},
    {'P', 2, kFirstArccosh},
    {'Q', 2, kFirstArctanh},
    {'R', 2, kFirstArcsinh},
};

class FirstOrderCodeKind final : public CodeKind {
public:
    explicit FirstOrderCodeKind(const CodeSource& source)
        : Cells{source.DerivBase, source.Deriv2Base}, NumVars(source.NumVars) {}

    std::int32_t Room(const PostfixToken& token) const override {
        if (token.Code == kOperandReference) return kOperandRoom;
        return FindTokenCode(kFirstOrderTokens, token.Code).Room;
    }

    void Append(const PostfixToken& token, Generator& generator) const override {
        CodeSink& sink = generator.Sink;
        const std::int32_t position = generator.StackPos;
        if (token.Code != kOperandReference) {
            Cells.Append(sink, FindTokenCode(kFirstOrderTokens, token.Code).Template, position);
        } else if (token.Kind == kVariableOperand) {
            AppendInputLoad(sink, NumVars + token.Index - 1, kShortLoad);  // the seed
            Cells.Append(sink, kFirstStoreSeed, position);
            AppendInputLoad(sink, token.Index - 1, kShortLoad);
        } else if (token.Kind == kParameterOperand) {
            Cells.Append(sink, kFirstZeroDerivative, position);
            AppendNearCellLoad(sink, token.Index, kShortLoad);
        } else {
            Cells.Append(sink, kFirstZeroDerivative, position);
            AppendCellLoad(sink, token.Index, kLongLoad);
        }
    }

private:
    DerivativeCells Cells;
    std::int32_t NumVars;
};

}  // namespace

std::int32_t SizeFirstOrderCode(const CodeSource& source) {
    return MeasureCode(source, FirstOrderCodeKind{source}).Length;
}

void CompileFirstOrderCode(const CodeSource& source, CodeBuffer& buffer, CodeEntry& entry) {
    BuildCode(source, FirstOrderCodeKind{source}, buffer, entry);
}

}  // namespace vantorel
