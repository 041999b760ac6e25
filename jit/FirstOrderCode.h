#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "jit/CodeBuffer.h"
#include "jit/CodeSource.h"

namespace vantorel {

// The size pass of the first-order code: the mapping size its compilation takes.
std::int32_t SizeFirstOrderCode(const CodeSource& source);

// Compiles the first-order code into a fresh mapping of `buffer` (the old one
// is released first) and points `entry` at it. Called with the input vector
// (the variables, then one seed per variable), the code returns f and leaves
// the directional derivative along the seed in cell DerivBase + 1. The
// postfix code must have passed the value compiler; the code writes no cell
// but DerivBase + 1 .. Deriv2Base.
void CompileFirstOrderCode(const CodeSource& source, CodeBuffer& buffer, CodeEntry& entry);

// The bytes CompileFirstOrderCode maps, in memory never executable; nothing
// when `cancel` was set before they were complete.
std::optional<CodeBytes> GenerateFirstOrderCode(const CodeSource& source, const std::atomic<bool>* cancel);

}  // namespace vantorel
