#include "jit/DerivativeCode.h"

#include "jit/CodeCompiler.h"
#include "jit/DerivativeCells.h"
#include "jit/OperandLoads.h"

namespace vantorel {

namespace {

class DerivativeCodeKind final : public CodeKind {
public:
    DerivativeCodeKind(const CodeSource& source, const DerivativeTables& tables)
        : Tables(tables), Cells{source.DerivBase, source.Deriv2Base}, NumVars(source.NumVars) {}

    std::int32_t Room(const PostfixToken& token) const override { return RoomOf(token, Tables.Column); }

    void Append(const PostfixToken& token, Generator& generator) const override {
        CodeSink& sink = generator.Sink;
        const std::int32_t position = generator.StackPos;
        if (token.Code != kOperandReference) {
            Cells.Append(sink, (CodesOf(token).*Tables.Column).Template, position);
        } else if (token.Kind == kVariableOperand) {
            // The seed of order n is input element n NumVars + index - 1.
            std::int32_t seed = token.Index - 1;
            for (const TemplateView& store : Tables.SeedStores) {
                seed += NumVars;
                AppendInputLoad(sink, seed, kShortLoad);
                Cells.Append(sink, store, position);
            }
            AppendInputLoad(sink, token.Index - 1, kShortLoad);
        } else if (token.Kind == kParameterOperand) {
            Cells.Append(sink, Tables.ZeroDerivatives, position);
            Tables.Parameters.Append(sink, token.Index, Tables.Parameters.Longest);
        } else {
            Cells.Append(sink, Tables.ZeroDerivatives, position);
            AppendCellLoad(sink, token.Index, kLongLoad);
        }
    }

    std::int32_t ExtraSize() const override { return Tables.ExtraSize; }

private:
    // Held by reference, so the tables must outlive this object.
    const DerivativeTables& Tables;
    DerivativeCells Cells;
    std::int32_t NumVars;
};

}  // namespace

std::int32_t SizeDerivativeCode(const CodeSource& source, const DerivativeTables& tables) {
    return MeasureCode(source, DerivativeCodeKind{source, tables}).Length;
}

void CompileDerivativeCode(const CodeSource& source, const DerivativeTables& tables,
                           CodeBuffer& buffer, CodeEntry& entry) {
    BuildCode(source, DerivativeCodeKind{source, tables}, buffer, entry);
}

std::optional<CodeBytes> GenerateDerivativeCode(const CodeSource& source, const DerivativeTables& tables,
                                                const std::atomic<bool>* cancel) {
    return GenerateBytes(source, DerivativeCodeKind{source, tables}, cancel);
}

}  // namespace vantorel
