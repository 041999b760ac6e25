#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "jit/CodeBuffer.h"
#include "jit/CodeSource.h"

namespace vantorel {

// The size pass of the value code: the mapping size its compilation takes.
// Throws "Undigested power symbol" for a `^` and "I did fail in analysing the
// function." for any other byte that is no token or for code that is not
// well formed.
std::int32_t SizeValueCode(const CodeSource& source);

// Compiles the value code, f(input) returned in xmm0, into a fresh mapping
// of `buffer` (the old one is released first) and points `entry` at it.
// Throws what SizeValueCode throws, and when the system refuses memory; the
// entry is then null.
void CompileValueCode(const CodeSource& source, CodeBuffer& buffer, CodeEntry& entry);

// The bytes CompileValueCode maps, in memory never executable; nothing when
// `cancel` was set before they were complete. Throws what SizeValueCode throws.
std::optional<CodeBytes> GenerateValueCode(const CodeSource& source, const std::atomic<bool>* cancel);

}  // namespace vantorel
