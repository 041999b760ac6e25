#include "jit/ValueCode.h"

#include "jit/CodeCompiler.h"
#include "jit/CommonTemplates.h"
#include "jit/OperandLoads.h"
#include "jit/TokenCodes.h"

namespace vantorel {

namespace {

// The size pass reserves this for every operand reference: the long form of
// a cell, as long as that of a far input element.
constexpr auto kLongestOperand = static_cast<std::int32_t>(kLoadCell.Bytes.size());
static_assert(kLoadFarInput.Bytes.size() == kLoadCell.Bytes.size());

class ValueCodeKind final : public CodeKind {
public:
    std::int32_t Room(const PostfixToken& token) const override { return RoomOf(token, &TokenCodes::Value); }

    void Append(const PostfixToken& token, Generator& generator) const override {
        CodeSink& sink = generator.Sink;
        if (token.Code != kOperandReference) {
            sink.Append(CodesOf(token).Value.Template.Bytes);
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

std::optional<CodeBytes> GenerateValueCode(const CodeSource& source, const std::atomic<bool>* cancel) {
    return GenerateBytes(source, ValueCodeKind{}, cancel);
}

}  // namespace vantorel
