#include "jit/SecondOrderCode.h"

#include "jit/CodeCompiler.h"
#include "jit/DerivativeCells.h"
#include "jit/OperandLoads.h"
#include "jit/SecondOrderTemplates.h"

namespace vantorel {

namespace {

using namespace derivative;

// What the size pass allows each operand load: the d8 form of an input
// element takes 3 bytes, the long form of a parameter or number cell 6. With
// the templates around them an operand reserves 16 bytes for `1` and `p`, 21
// for a variable and 20 for a parameter or a number.
constexpr std::int32_t kShortLoad = 3;
constexpr std::int32_t kLongLoad = 6;
static_assert(kSecondOne.Bytes.size() == 16 && kSecondPi.Bytes.size() == 16);
static_assert(kShortLoad + kSecondStoreSeed.Bytes.size() + kShortLoad +
                  kSecondStoreSecondSeed.Bytes.size() + kShortLoad == 21);
static_assert(kSecondZeroDerivatives.Bytes.size() + kLongLoad == 20);

// The second-order mapping is this much longer than its code's upper bound.
constexpr std::int32_t kExtraSize = 54;

constexpr std::int32_t kOperandRoom = 1;

struct SecondOrderTokenCode {
    Byte Code;
    std::int32_t Room;  // free registers the template needs
    TemplateView Template;
};

constexpr SecondOrderTokenCode kSecondOrderTokens[] = {
    {'1', 1, kSecondOne},
    {'p', 1, kSecondPi},
    {'+', 1, kSecondAdd},
    {'-', 1, kSecondSubtract},
    {'*', 3, kSecondMultiply},
    {'/', 3, kSecondDivide},
    {'#', 1, kSecondNegate},
    {'A', 3, kSecondCos},
    {'B', 3, kSecondSin},
    {'C', 2, kSecondExp},
    {'D', 3, kSecondSqr},
    {'E', 3, kSecondSqrt},
    {'F', 3, kSecondLn},
    {'G', 3, kSecondTan},
    {'H', 3, kSecondSinh},
    {'I', 3, kSecondCosh},
    {'J', 3, kSecondTanh},
    {'K', 3, kSecondArcsin},
    {'L', 3, kSecondArccos},
    {'M', 3, kSecondArctan},
    {'N', 1, kSecondAbs},
    {'O', 3, kSecondCot},
    {'P', 3, kSecondArccosh},
    {'Q', 3, kSecondArctanh},
    {'R', 3, kSecondArcsinh},
};

class SecondOrderCodeKind final : public CodeKind {
public:
    explicit SecondOrderCodeKind(const CodeSource& source)
        : Cells{source.DerivBase, source.Deriv2Base}, NumVars(source.NumVars) {}

    std::int32_t Room(const PostfixToken& token) const override {
        if (token.Code == kOperandReference) return kOperandRoom;
        return FindTokenCode(kSecondOrderTokens, token.Code).Room;
    }

    void Append(const PostfixToken& token, Generator& generator) const override {
        CodeSink& sink = generator.Sink;
        const std::int32_t position = generator.StackPos;
        if (token.Code != kOperandReference) {
            Cells.Append(sink, FindTokenCode(kSecondOrderTokens, token.Code).Template, position);
        } else if (token.Kind == kVariableOperand) {
            AppendInputLoad(sink, NumVars + token.Index - 1, kShortLoad);  // the seed
            Cells.Append(sink, kSecondStoreSeed, position);
            AppendInputLoad(sink, 2 * NumVars + token.Index - 1, kShortLoad);  // the second seed
            Cells.Append(sink, kSecondStoreSecondSeed, position);
            AppendInputLoad(sink, token.Index - 1, kShortLoad);
        } else {
            // A parameter or a number, both in the long form.
            Cells.Append(sink, kSecondZeroDerivatives, position);
            AppendCellLoad(sink, token.Index, kLongLoad);
        }
    }

    std::int32_t ExtraSize() const override { return kExtraSize; }

private:
    DerivativeCells Cells;
    std::int32_t NumVars;
};

}  // namespace

std::int32_t SizeSecondOrderCode(const CodeSource& source) {
    return MeasureCode(source, SecondOrderCodeKind{source}).Length;
}

void CompileSecondOrderCode(const CodeSource& source, CodeBuffer& buffer, CodeEntry& entry) {
    BuildCode(source, SecondOrderCodeKind{source}, buffer, entry);
}

}  // namespace vantorel
