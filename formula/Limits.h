#pragma once

#include <cstdint>

namespace vantorel {

// Cell indexes are 16-bit: every cell, working cells included, must be reachable.
inline constexpr std::int32_t kHighestCell = 65535;

// Bracket nesting beyond this fails instead of recursing without end; no
// formula a person types comes near it.
inline constexpr std::int32_t kMaxBracketDepth = 1000;

// Integer powers copy their base; chains such as x^63^63^63 would grow the
// tokens geometrically. Expansion stops with a message past this many bytes,
// about ten times the tokens of the longest ordinary formula.
inline constexpr std::int32_t kMaxExpandedTokenBytes = 1 << 18;

}  // namespace vantorel
