#include "jit/CodeCompiler.h"

#include <cstddef>

#include "common/Error.h"
#include "jit/CommonTemplates.h"

namespace vantorel {

namespace {

void Require(bool wellFormed) {
    if (!wellFormed) throw Error(EFailedAnalysis);
}

// Prologue, table base, body, epilogue: both passes run exactly this.
void GenerateCode(const CodeSource& source, const CodeKind& kind, Generator& generator,
                  std::int32_t slotBytes) {
    CodeSink& sink = generator.Sink;
    sink.Patch(sink.Append(kPrologue.Bytes), kPrologueSlotBytes, slotBytes);
    sink.Patch(sink.Append(kTableBase.Bytes), kTableBaseAddress,
               static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(source.Table)));
    WalkPostfix(source, kind, generator);
    sink.Append(kEpilogue.Bytes);
}

}  // namespace

void WalkPostfix(const CodeSource& source, const CodeKind& kind, Generator& generator) {
    for (PostfixReader reader(source.Postfix); !reader.AtEnd();) {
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
}

CodeMeasure MeasureCode(const CodeSource& source, const CodeKind& kind) {
    Generator counter;
    GenerateCode(source, kind, counter, kStandardSlotBytes);
    return {counter.Sink.Length + kind.ExtraSize(), SlotAreaBytes(counter.DeepestSlot)};
}

void BuildCode(const CodeSource& source, const CodeKind& kind, CodeBuffer& buffer,
               CodeEntry& entry) {
    ReleaseCode(buffer, entry);
    const CodeMeasure measure = MeasureCode(source, kind);
    OpenCode(buffer, measure.Length);
    Generator writer{CodeSink{&buffer.Window}};
    GenerateCode(source, kind, writer, measure.SlotAreaBytes);
    SealCode(buffer, entry);
}

}  // namespace vantorel
