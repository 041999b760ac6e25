#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "jit/CodeBuffer.h"
#include "jit/CodeSource.h"

namespace vantorel {

// The size pass of the second-order code: the mapping size its compilation takes.
std::int32_t SizeSecondOrderCode(const CodeSource& source);

// Compiles the second-order code into a fresh mapping of `buffer` (the old
// one is released first) and points `entry` at it. Called with the input
// vector (the variables, one seed per variable, one second seed per
// variable), the code returns f and leaves the first directional derivative
// along the seed in cell DerivBase + 1 and the second in cell Deriv2Base + 1.
// The postfix code must have passed the value compiler; the code writes no
// cell but DerivBase + 1 .. Deriv2Base + (Deriv2Base - DerivBase).
void CompileSecondOrderCode(const CodeSource& source, CodeBuffer& buffer, CodeEntry& entry);

// The bytes CompileSecondOrderCode maps, in memory never executable; nothing
// when `cancel` was set before they were complete.
std::optional<CodeBytes> GenerateSecondOrderCode(const CodeSource& source, const std::atomic<bool>* cancel);

}  // namespace vantorel
