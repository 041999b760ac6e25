#include "jit/ValueCode.h"

#include "jit/CodeCompiler.h"
#include "jit/OperandLoads.h"
#include "jit/ValueTemplates.h"

namespace vantorel {

namespace {

// The size pass reserves this for every operand reference.
constexpr std::int32_t kLongestOperand = 6;

struct ValueTokenCode {
    Byte Code;
    std::int32_t Room;  // the peak number of extra registers the template uses
    ByteSpan Bytes;     // empty for operand references, whose loads vary
};

constexpr ValueTokenCode kValueTokens[] = {
    {'1', 1, kValueOne},
    {'p', 1, kValuePi},
    {kOperandReference, 1, {}},
    {'+', 0, kValueAdd},
    {'-', 0, kValueSubtract},
    {'*', 0, kValueMultiply},
    {'/', 1, kValueDivide},
    {'#', 0, kValueNegate},
    {'A', 1, kValueCos},
    {'B', 1, kValueSin},
    {'C', 2, kValueExp},
    {'D', 0, kValueSqr},
    {'E', 1, kValueSqrt},
    {'F', 1, kValueLn},
    {'G', 1, kValueTan},
    {'H', 2, kValueSinh},
    {'I', 2, kValueCosh},
    {'J', 2, kValueTanh},
    {'K', 2, kValueArcsin},
    {'L', 2, kValueArccos},
    {'M', 1, kValueArctan},
    {'N', 0, kValueAbs},
    {'O', 2, kValueCot},
    {'P', 2, kValueArccosh},
    {'Q', 2, kValueArctanh},
    {'R', 2, kValueArcsinh},
};

class ValueCodeKind final : public CodeKind {
public:
    std::int32_t Room(const PostfixToken& token) const override {
        return FindTokenCode(kValueTokens, token.Code).Room;
    }

    void Append(const PostfixToken& token, Generator& generator) const override {
        CodeSink& sink = generator.Sink;
        if (token.Code != kOperandReference) {
            sink.Append(FindTokenCode(kValueTokens, token.Code).Bytes);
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
