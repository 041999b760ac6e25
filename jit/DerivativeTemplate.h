#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "common/ByteArray.h"

// Templates of the derivative codes. Their bytes are fixed except for the
// cells that carry the derivatives of the evaluation stack: position i owns
// table cell DerivBase + i (first derivative) and Deriv2Base + i (second
// derivative), and i is known only when a token is compiled. A template is
// therefore written as its bytes with the cell accesses named in place, in
// the notation the templates are checked against:
//
//   L1(i), S1(i), T1(i)   fld / fstp / fst qword [rax + 8 (DerivBase + i)]
//   L2(i), S2(i), T2(i)   the same with Deriv2Base
//   K(k)                  fld qword [rax + 8k], a guard cell
//
// i is the position the token handles: the operand of a function, the right
// operand b of a binary operator (its left operand a is at i - 1). MakeTemplate
// lays the pieces out at compile time and records where each cell access
// wants its displacement, which the emitter patches after appending.
namespace vantorel::derivative {

enum class DerivativeBlock : std::uint8_t { First, Second };

// A stack position relative to the one the token handles.
struct StackPosition {
    std::int32_t Offset = 0;
};
constexpr StackPosition operator-(StackPosition position, std::int32_t below) {
    return {position.Offset - below};
}
inline constexpr StackPosition i{};

// A six-byte access DD modrm d32 to a derivative cell. The displacement is
// never 0 (the cells lie beyond the guards), so the form never shrinks and
// the jumps across it can count six bytes.
struct CellAccess {
    Byte ModRm;
    DerivativeBlock Block;
    std::int32_t Offset;
};
inline constexpr Byte kLoadModRm = 0x80;           // fld qword [rax+d32]
inline constexpr Byte kStoreAndPopModRm = 0x98;    // fstp qword [rax+d32]
inline constexpr Byte kStoreModRm = 0x90;          // fst qword [rax+d32]

constexpr CellAccess L1(StackPosition p) { return {kLoadModRm, DerivativeBlock::First, p.Offset}; }
constexpr CellAccess S1(StackPosition p) { return {kStoreAndPopModRm, DerivativeBlock::First, p.Offset}; }
constexpr CellAccess T1(StackPosition p) { return {kStoreModRm, DerivativeBlock::First, p.Offset}; }
constexpr CellAccess L2(StackPosition p) { return {kLoadModRm, DerivativeBlock::Second, p.Offset}; }
constexpr CellAccess S2(StackPosition p) { return {kStoreAndPopModRm, DerivativeBlock::Second, p.Offset}; }
constexpr CellAccess T2(StackPosition p) { return {kStoreModRm, DerivativeBlock::Second, p.Offset}; }

// fld qword [rax+d8] of guard cell k. The templates load cells 1, 2 and 5
// only, so the three-byte form always applies.
struct GuardLoad {
    std::int32_t Cell;
};
consteval GuardLoad K(std::int32_t k) {
    if (k < 1 || k > 15) throw "K(k) reaches cells 1 to 15 only";
    return {k};
}

// Where a cell access of an appended template takes its displacement: the
// offset of the d32 from the template's first byte, and the cell it names.
struct CellPatch {
    std::int32_t At;
    DerivativeBlock Block;
    std::int32_t Offset;
};

template <std::size_t Length, std::size_t PatchCount>
struct DerivativeTemplate {
    std::array<Byte, Length> Bytes{};
    std::array<CellPatch, PatchCount> Patches{};
};

// Any template, as the code generators hold it in their token tables.
struct TemplateView {
    ByteSpan Bytes;
    std::span<const CellPatch> Patches;

    template <std::size_t Length, std::size_t PatchCount>
    constexpr TemplateView(const DerivativeTemplate<Length, PatchCount>& made)
        : Bytes(made.Bytes), Patches(made.Patches) {}
};

namespace detail {

// Bytes each kind of piece occupies: a byte written as an integer literal,
// a cell access, a guard load, or a shared block of bytes.
template <class Piece>
inline constexpr std::size_t kPieceLength = 0;
template <>
inline constexpr std::size_t kPieceLength<int> = 1;
template <>
inline constexpr std::size_t kPieceLength<CellAccess> = 6;
template <>
inline constexpr std::size_t kPieceLength<GuardLoad> = 3;
template <std::size_t N>
inline constexpr std::size_t kPieceLength<Byte[N]> = N;

template <class Made>
struct Layout {
    Made Template;
    std::size_t Next = 0;
    std::size_t NextPatch = 0;

    constexpr void Put(int byte) {
        if (byte < 0 || byte > 0xFF) throw "a template byte must lie in 0x00..0xFF";
        Template.Bytes[Next++] = static_cast<Byte>(byte);
    }
    constexpr void Put(const CellAccess& access) {
        Template.Bytes[Next++] = 0xDD;
        Template.Bytes[Next++] = access.ModRm;
        Template.Patches[NextPatch++] = {static_cast<std::int32_t>(Next), access.Block, access.Offset};
        Next += 4;
    }
    constexpr void Put(const GuardLoad& load) {
        Template.Bytes[Next++] = 0xDD;  // fld qword [rax+d8]
        Template.Bytes[Next++] = 0x40;
        Template.Bytes[Next++] = static_cast<Byte>(8 * load.Cell);
    }
    template <std::size_t N>
    constexpr void Put(const Byte (&block)[N]) {
        for (const Byte byte : block) Template.Bytes[Next++] = byte;
    }
};

}  // namespace detail

template <class... Pieces>
consteval auto MakeTemplate(const Pieces&... pieces) {
    static_assert(((detail::kPieceLength<Pieces> > 0) && ...),
                  "pieces are byte literals, cell accesses, guard loads or byte blocks");
    using Made = DerivativeTemplate<(detail::kPieceLength<Pieces> + ...),
                                    (std::size_t{std::is_same_v<Pieces, CellAccess>} + ...)>;
    detail::Layout<Made> layout;
    (layout.Put(pieces), ...);
    return layout.Template;
}

}  // namespace vantorel::derivative
