#include "jit/CodeCompiler.h"

#include <cstddef>

#include "common/Error.h"
#include "jit/CommonTemplates.h"

namespace vantorel {

namespace {

// Tokens between two looks at the cancel request: a fraction of a
// millisecond of the longest codes.
constexpr std::int32_t kTokensPerCancelCheck = 4096;

// The table address is the only part of a code that depends on where its
// table lies.
constexpr std::int32_t kTableAddressAt =
    static_cast<std::int32_t>(kPrologue.Bytes.size()) + kTableBaseAddress.At;

void Require(bool wellFormed) {
    if (!wellFormed) throw Error(EFailedAnalysis);
}

std::int64_t AddressOf(const double* table) {
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(table));
}

// Prologue, table base, body, epilogue: both passes run exactly this.
bool GenerateCode(const CodeSource& source, const CodeKind& kind, Generator& generator,
                  std::int32_t slotBytes, const std::atomic<bool>* cancel) {
    CodeSink& sink = generator.Sink;
    sink.Patch(sink.Append(kPrologue.Bytes), kPrologueSlotBytes, slotBytes);
    sink.Patch(sink.Append(kTableBase.Bytes), kTableBaseAddress, AddressOf(source.Table));
    if (!WalkPostfix(source, kind, generator, cancel)) return false;
    sink.Append(kEpilogue.Bytes);
    return true;
}

// The size pass.
std::optional<CodeMeasure> Measure(const CodeSource& source, const CodeKind& kind,
                                   const std::atomic<bool>* cancel) {
    Generator counter;
    if (!GenerateCode(source, kind, counter, kStandardSlotBytes, cancel)) return std::nullopt;
    return CodeMeasure{counter.Sink.Length + kind.ExtraSize(), SlotAreaBytes(counter.DeepestSlot)};
}

}  // namespace

bool WalkPostfix(const CodeSource& source, const CodeKind& kind, Generator& generator,
                 const std::atomic<bool>* cancel) {
    std::int32_t tokens = 0;
    for (PostfixReader reader(source.Postfix); !reader.AtEnd();) {
        if (cancel != nullptr && ++tokens % kTokensPerCancelCheck == 0 && cancel->load(std::memory_order_relaxed))
            return false;
        const PostfixToken token = reader.Next();
        switch (token.Class) {
        case TokenClass::Operand:
            Require(token.Kind != kVariableOperand ||
                    (token.Index >= 1 && token.Index <= source.NumVars));
            generator.MakeRoom(kind.Room(token));
            ++generator.StackPos;
            kind.Append(token, generator);
            --generator.FreeRegs;
            break;
        case TokenClass::BinaryOperator:
            Require(generator.ValuesHeld() >= 2);
            if (generator.FreeRegs == 7) generator.ReloadSpilled();
            generator.MakeRoom(kind.Room(token));
            kind.Append(token, generator);
            ++generator.FreeRegs;
            --generator.StackPos;
            break;
        case TokenClass::Function:
            Require(generator.ValuesHeld() >= 1);
            // A power's logarithm reads its exponent beneath it.
            if (token.Power == PowerPart::Logarithm) {
                Require(generator.ValuesHeld() >= 2);
                if (generator.FreeRegs == 7) generator.ReloadSpilled();
            }
            generator.MakeRoom(kind.Room(token));
            kind.Append(token, generator);
            break;
        }
    }
    Require(generator.ValuesHeld() == 1);
    return true;
}

CodeMeasure MeasureCode(const CodeSource& source, const CodeKind& kind) {
    return *Measure(source, kind, nullptr);
}

std::optional<CodeBytes> GenerateBytes(const CodeSource& source, const CodeKind& kind,
                                       const std::atomic<bool>* cancel) {
    const std::optional<CodeMeasure> measure = Measure(source, kind, cancel);
    if (!measure) return std::nullopt;
    CodeBytes code{std::make_unique_for_overwrite<Byte[]>(static_cast<std::size_t>(measure->Length)), 0,
                   measure->Length};
    OpenByteArray window{-1, measure->Length - 1, code.Storage.get()};
    Generator writer{CodeSink{&window}};
    if (!GenerateCode(source, kind, writer, measure->SlotAreaBytes, cancel)) return std::nullopt;
    code.Length = window.Count();
    return code;
}

void LoadCode(const CodeBytes& code, const double* table, CodeBuffer& buffer, CodeEntry& entry) {
    ReleaseCode(buffer, entry);
    OpenCode(buffer, code.MappingSize);
    CodeSink sink{&buffer.Window};
    sink.Append(code.Bytes());
    sink.Patch(kTableAddressAt, kTableBaseAddress.Width, AddressOf(table));
    SealCode(buffer, entry);
}

void BuildCode(const CodeSource& source, const CodeKind& kind, CodeBuffer& buffer,
               CodeEntry& entry) {
    ReleaseCode(buffer, entry);
    LoadCode(*GenerateBytes(source, kind), source.Table, buffer, entry);
}

}  // namespace vantorel
