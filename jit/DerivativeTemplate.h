#pragma once

#include <cstdint>

#include "jit/TemplateBuilder.h"

// The notation of the derivative codes' templates. Their bytes are fixed
// except for the cells that carry the derivatives of the evaluation stack:
// position i owns table cell DerivBase + i (first derivative) and
// Deriv2Base + i (second derivative), and i is known only when a token is
// compiled. A template therefore names its cell accesses in place:
//
//   L1(i), S1(i), T1(i)   fld / fstp / fst qword [rax + 8 (DerivBase + i)]
//   L2(i), S2(i), T2(i)   the same with Deriv2Base
//
// i is the position the token handles: the operand of a function, the right
// operand b of a binary operator (its left operand a is at i - 1).
// MakeTemplate records where each access wants its displacement.
namespace vantorel::derivative {

// A stack position relative to the one the token handles.
struct StackPosition {
    std::int32_t Offset = 0;
};
constexpr StackPosition operator-(StackPosition position, std::int32_t below) {
    return {position.Offset - below};
}
inline constexpr StackPosition i{};

inline constexpr Byte kLoadModRm = 0x80;           // fld qword [rax+d32]
inline constexpr Byte kStoreAndPopModRm = 0x98;    // fstp qword [rax+d32]
inline constexpr Byte kStoreModRm = 0x90;          // fst qword [rax+d32]

constexpr CellAccess L1(StackPosition p) { return {kLoadModRm, DerivativeBlock::First, p.Offset}; }
constexpr CellAccess S1(StackPosition p) { return {kStoreAndPopModRm, DerivativeBlock::First, p.Offset}; }
constexpr CellAccess T1(StackPosition p) { return {kStoreModRm, DerivativeBlock::First, p.Offset}; }
constexpr CellAccess L2(StackPosition p) { return {kLoadModRm, DerivativeBlock::Second, p.Offset}; }
constexpr CellAccess S2(StackPosition p) { return {kStoreAndPopModRm, DerivativeBlock::Second, p.Offset}; }
constexpr CellAccess T2(StackPosition p) { return {kStoreModRm, DerivativeBlock::Second, p.Offset}; }

}  // namespace vantorel::derivative
