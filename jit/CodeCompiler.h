#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "jit/CodeBuffer.h"
#include "jit/CodeKind.h"
#include "jit/CodeSource.h"
#include "jit/Generator.h"

namespace vantorel {

// Appends the code of every token of the postfix code: room and reloads as
// the register state requires, then the kind's template. Rejects code that
// is not well formed (an operator without its operands, a variable outside
// the input vector, anything but one value at the end) with EFailedAnalysis.
// Returns false, the code unfinished, when `cancel` was set: it is looked
// at every few thousand tokens.
bool WalkPostfix(const CodeSource& source, const CodeKind& kind, Generator& generator,
                 const std::atomic<bool>* cancel = nullptr);

// The size pass: an upper bound of the code length (the mapping size) and the
// slot area the spills need.
struct CodeMeasure {
    std::int32_t Length = 0;
    std::int32_t SlotAreaBytes = 0;
};
CodeMeasure MeasureCode(const CodeSource& source, const CodeKind& kind);

// Measures and emits into memory that is never executable. Returns nothing
// when `cancel` was set before the bytes were complete.
std::optional<CodeBytes> GenerateBytes(const CodeSource& source, const CodeKind& kind,
                                       const std::atomic<bool>* cancel = nullptr);

// Maps a copy of `code` that addresses `table` instead: the bytes are those
// generated, but for the one table address the prologue holds. Releases the
// old code first; on any exception the entry stays null.
void LoadCode(const CodeBytes& code, const double* table, CodeBuffer& buffer, CodeEntry& entry);

// Compiles into a fresh mapping: releases the old code, generates, maps,
// seals. On any exception the entry stays null.
void BuildCode(const CodeSource& source, const CodeKind& kind, CodeBuffer& buffer,
               CodeEntry& entry);

}  // namespace vantorel
