#pragma once

#include <cstdint>

#include "jit/CodeBuffer.h"
#include "jit/CodeKind.h"
#include "jit/CodeSource.h"
#include "jit/Generator.h"

namespace vantorel {

// Appends the code of every token of the postfix code: room and reloads as
// the register state requires, then the kind's template. Rejects code that
// is not well formed (an operator without its operands, a variable outside
// the input vector, anything but one value at the end) with EFailedAnalysis.
void WalkPostfix(const CodeSource& source, const CodeKind& kind, Generator& generator);

// The size pass: an upper bound of the code length (the mapping size) and the
// slot area the spills need.
struct CodeMeasure {
    std::int32_t Length = 0;
    std::int32_t SlotAreaBytes = 0;
};
CodeMeasure MeasureCode(const CodeSource& source, const CodeKind& kind);

// Compiles into a fresh mapping: releases the old code, measures, maps,
// emits, seals. On any exception the entry stays null.
void BuildCode(const CodeSource& source, const CodeKind& kind, CodeBuffer& buffer,
               CodeEntry& entry);

}  // namespace vantorel
