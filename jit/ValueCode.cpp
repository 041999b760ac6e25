#include "jit/ValueCode.h"

#include "jit/CodeCompiler.h"
#include "jit/OperandLoads.h"
#include "jit/ValueTemplates.h"

namespace vantorel {

namespace {

// The size pass reserves this for every operand reference.
constexpr std::int32_t kLongestOperand = 6;

constexpr std::int32_t kOperandRoom = 1;

struct ValueTokenCode {
    TokenRow Token;
    std::int32_t Room;  // the peak number of extra registers the template uses
    ByteSpan Bytes;
};

constexpr TokenTable<ValueTokenCode> kValueTokens = {{
    {TokenRow::One, 1, kValueOne.Bytes},
    {TokenRow::Pi, 1, kValuePi.Bytes},
    {TokenRow::Add, 0, kValueAdd.Bytes},
    {TokenRow::Subtract, 0, kValueSubtract.Bytes},
    {TokenRow::Multiply, 0, kValueMultiply.Bytes},
    {TokenRow::Divide, 1, kValueDivide.Bytes},
    {TokenRow::Negate, 0, kValueNegate.Bytes},
    {TokenRow::Cos, 1, kValueCos.Bytes},
    {TokenRow::Sin, 1, kValueSin.Bytes},
    {TokenRow::Exp, 2, kValueExp.Bytes},
    {TokenRow::Sqr, 0, kValueSqr.Bytes},
    {TokenRow::Sqrt, 1, kValueSqrt.Bytes},
    {TokenRow::Ln, 1, kValueLn.Bytes},
    {TokenRow::Tan, 1, kValueTan.Bytes},
    {TokenRow::Sinh, 2, kValueSinh.Bytes},
    {TokenRow::Cosh, 2, kValueCosh.Bytes},
    {TokenRow::Tanh, 2, kValueTanh.Bytes},
    {TokenRow::Arcsin, 2, kValueArcsin.Bytes},
    {TokenRow::Arccos, 2, kValueArccos.Bytes},
    {TokenRow::Arctan, 1, kValueArctan.Bytes},
    {TokenRow::Abs, 0, kValueAbs.Bytes},
    {TokenRow::Cot, 2, kValueCot.Bytes},
    {TokenRow::Arccosh, 2, kValueArccosh.Bytes},
    {TokenRow::Arctanh, 2, kValueArctanh.Bytes},
    {TokenRow::Arcsinh, 2, kValueArcsinh.Bytes},
}};
static_assert(OneRowPerToken(kValueTokens), "one row per TokenRow, in its order");

class ValueCodeKind final : public CodeKind {
public:
    std::int32_t Room(const PostfixToken& token) const override {
        if (token.Code == kOperandReference) return kOperandRoom;
        return RowFor(kValueTokens, token.Row).Room;
    }

    void Append(const PostfixToken& token, Generator& generator) const override {
        CodeSink& sink = generator.Sink;
        if (token.Code != kOperandReference) {
            sink.Append(RowFor(kValueTokens, token.Row).Bytes);
        } else if (token.Kind == kVariableOperand) {
            AppendInputLoad(sink, token.Index - 1, kLongestOperand);
        } else if (token.Kind == kParameterOperand) {
            AppendNearCellLoad(sink, token.Index, kLongestOperand);
        } else {
            AppendCellLoad(sink, token.Index, kLongestOperand);
        }
    }
};

}  // namespace

std::int32_t SizeValueCode(const CodeSource& source) {
    return MeasureCode(source, ValueCodeKind{}).Length;
}

void CompileValueCode(const CodeSource& source, CodeBuffer& buffer, CodeEntry& entry) {
    BuildCode(source, ValueCodeKind{}, buffer, entry);
}

}  // namespace vantorel
