#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>

#include "jit/CodeBuffer.h"
#include "jit/CodeSink.h"
#include "jit/CodeSource.h"
#include "jit/CommonTemplates.h"
#include "jit/TokenCodes.h"

namespace vantorel {

// What the size pass allows each operand load of the derivative codes: the
// d8 form of an input element, as long as that of a parameter cell, or the
// long form of a cell.
inline constexpr auto kShortLoad = static_cast<std::int32_t>(kLoadInput.Bytes.size());
inline constexpr auto kLongLoad = static_cast<std::int32_t>(kLoadCell.Bytes.size());
static_assert(kLoadNearCell.Bytes.size() == kLoadInput.Bytes.size());

// How a parameter cell is loaded, and what the size pass allows the load.
struct ParameterLoad {
    void (*Append)(CodeSink& sink, std::int32_t cell, std::int32_t longest);
    std::int32_t Longest;
};

// What sets the first- and the second-order code apart; the token walk, the
// working cells and the operand loads are common to both.
struct DerivativeTables {
    // The column of kTokenCodes the kind takes its rooms and templates from.
    TokenCode TokenCodes::*Column;
    // One per derivative order: what makes a variable's seed of that order,
    // loaded just before it, its derivative of that order.
    std::span<const TemplateView> SeedStores;
    // Zero derivatives for a parameter or a number, before its load.
    TemplateView ZeroDerivatives;
    ParameterLoad Parameters;
    // Bytes the size pass adds to the mapping beyond the code's upper bound.
    std::int32_t ExtraSize;
};

// The size pass of a derivative code: the mapping size its compilation takes.
std::int32_t SizeDerivativeCode(const CodeSource& source, const DerivativeTables& tables);

// Compiles a derivative code into a fresh mapping of `buffer` (the old one is
// released first) and points `entry` at it.
void CompileDerivativeCode(const CodeSource& source, const DerivativeTables& tables,
                           CodeBuffer& buffer, CodeEntry& entry);

// The bytes CompileDerivativeCode maps, in memory never executable; nothing
// when `cancel` was set before they were complete.
std::optional<CodeBytes> GenerateDerivativeCode(const CodeSource& source, const DerivativeTables& tables,
                                                const std::atomic<bool>* cancel);

}  // namespace vantorel
