#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "common/ByteArray.h"
#include "formula/ConstTableLayout.h"

// The compile-time builder of the machine-code templates. A template is
// written in execution order as a list of pieces:
//
//   0xD9, 0xEE            bytes, as integer literals
//   Jne("divide")         a short jump to a label of the same template
//   Label("divide")       the position of the next piece
//   K(kLimitCell)         fld qword [rax+d8] of a guard cell
//   L1(i), S2(i - 1) ...  derivative cell accesses (DerivativeTemplate.h)
//   Disp32("slot")        a named patch point: bytes the emitter fills
//   kExponential          a shared run: another template, whose jumps stay
//                         inside it
//
// MakeTemplate lays the pieces out, computes each jump's displacement from
// its label and records where each cell access wants its displacement and
// where each named patch point lies, which the emitter patches after
// appending. A jump beyond the reach of its rel8, a label named twice, never
// jumped to or missing, or a patch point named twice, does not compile.
namespace vantorel {

// Derivative cells: the first or the second derivative of a stack position.
enum class DerivativeBlock : std::uint8_t { First, Second };

// An access DD modrm d32 to the derivative cell of the stack position
// `Offset` away from the one the token handles. The displacement is never 0
// (the cells lie beyond the guards), so the form never shrinks and the jumps
// across it keep their length.
inline constexpr std::int32_t kCellDisplacementBytes = 4;
struct CellAccess {
    Byte ModRm;
    DerivativeBlock Block;
    std::int32_t Offset;
};

// Where a cell access of an appended template takes its displacement: the
// offset of the d32 from the template's first byte, and the cell it names.
struct CellPatch {
    std::int32_t At;
    DerivativeBlock Block;
    std::int32_t Offset;
};

// fld qword [rax+d8] of guard cell k. Cell 0, at the table base, takes the
// shorter form without displacement, so K names the others only.
struct GuardLoad {
    std::int32_t Cell;
};
consteval GuardLoad K(std::int32_t k) {
    if (k < 1 || k >= kGuardCells) throw "K(k) loads the guard cells after cell 0 only";
    return {k};
}

// Where a named patch point of a template lies: the offset of its first byte
// from the template's first byte, and how many bytes it has (filled
// little-endian).
struct PatchPoint {
    std::string_view Name;
    std::int32_t At = 0;
    std::int32_t Width = 0;
};

// A patch point as a piece: Width bytes that hold `Initial` until patched.
template <std::size_t Width>
struct Field {
    std::string_view Name;
    std::uint64_t Initial = 0;
};
constexpr Field<1> Disp8(std::string_view name) { return {name}; }
constexpr Field<4> Disp32(std::string_view name) { return {name}; }
constexpr Field<4> Imm32(std::string_view name, std::uint32_t initial) { return {name, initial}; }
constexpr Field<8> Imm64(std::string_view name) { return {name}; }
// An opcode byte base + i that names register st(i).
constexpr Field<1> RegisterOpcode(std::string_view name, Byte base) { return {name, base}; }

struct Label {
    // Spelled out: compilers without C++20's parenthesised aggregates
    // (clang 14) take Label("done") through it too.
    constexpr explicit Label(std::string_view name) : Name(name) {}

    std::string_view Name;
};

// A short jump: opcode, then rel8 counted from the end of the jump.
struct Jump {
    Byte Opcode;
    std::string_view Target;
};
constexpr Jump Jb(std::string_view target) { return {0x72, target}; }
constexpr Jump Jae(std::string_view target) { return {0x73, target}; }
constexpr Jump Je(std::string_view target) { return {0x74, target}; }
constexpr Jump Jne(std::string_view target) { return {0x75, target}; }
constexpr Jump Jbe(std::string_view target) { return {0x76, target}; }
constexpr Jump Ja(std::string_view target) { return {0x77, target}; }
constexpr Jump Jmp(std::string_view target) { return {0xEB, target}; }

template <std::size_t Length, std::size_t PatchCount = 0, std::size_t PointCount = 0>
struct CodeTemplate {
    std::array<Byte, Length> Bytes{};
    std::array<CellPatch, PatchCount> Patches{};
    std::array<PatchPoint, PointCount> Points{};

    // The patch point of that name; a name the template lacks does not compile.
    consteval PatchPoint Point(std::string_view name) const {
        for (const PatchPoint& point : Points)
            if (point.Name == name) return point;
        throw "the template has no patch point of that name";
    }
};

// Any template without patch points, as the code generators hold it in
// their token tables.
struct TemplateView {
    ByteSpan Bytes;
    std::span<const CellPatch> Patches;

    template <std::size_t Length, std::size_t PatchCount>
    constexpr TemplateView(const CodeTemplate<Length, PatchCount>& made)
        : Bytes(made.Bytes), Patches(made.Patches) {}
};

namespace detail {

// Bytes, cell patches and patch points each kind of piece brings; a type
// without a length here is no piece.
template <class Piece>
inline constexpr std::size_t kPieceLength = 0;
template <> inline constexpr std::size_t kPieceLength<int> = 1;
template <> inline constexpr std::size_t kPieceLength<Jump> = 2;
template <> inline constexpr std::size_t kPieceLength<GuardLoad> = 3;
template <> inline constexpr std::size_t kPieceLength<CellAccess> = 2 + kCellDisplacementBytes;
template <std::size_t W>
inline constexpr std::size_t kPieceLength<Field<W>> = W;
template <std::size_t N, std::size_t P, std::size_t F>
inline constexpr std::size_t kPieceLength<CodeTemplate<N, P, F>> = N;

template <class Piece>
inline constexpr std::size_t kPiecePatches = std::is_same_v<Piece, CellAccess> ? 1 : 0;
template <std::size_t N, std::size_t P, std::size_t F>
inline constexpr std::size_t kPiecePatches<CodeTemplate<N, P, F>> = P;

template <class Piece>
inline constexpr std::size_t kPiecePoints = 0;
template <std::size_t W>
inline constexpr std::size_t kPiecePoints<Field<W>> = 1;
template <std::size_t N, std::size_t P, std::size_t F>
inline constexpr std::size_t kPiecePoints<CodeTemplate<N, P, F>> = F;

template <class Piece>
inline constexpr bool kIsPiece = kPieceLength<Piece> > 0 || std::is_same_v<Piece, Label>;

struct LabelPosition {
    std::string_view Name;
    std::size_t At = 0;
    bool JumpedTo = false;
};

template <class Made, std::size_t LabelCount>
struct Layout {
    Made Template;
    std::array<LabelPosition, LabelCount> Labels{};
    std::size_t Next = 0;
    std::size_t NextLabel = 0;
    std::size_t NextPatch = 0;
    std::size_t NextPoint = 0;

    // First pass: where the labels lie.
    template <class Piece>
    constexpr void Mark(const Piece&) {
        Next += kPieceLength<Piece>;
    }
    constexpr void Mark(const Label& label) {
        for (std::size_t k = 0; k < NextLabel; ++k)
            if (Labels[k].Name == label.Name) throw "a label is named twice";
        Labels[NextLabel++] = {label.Name, Next};
    }

    // Second pass: the bytes.
    constexpr void Put(int byte) {
        if (byte < 0 || byte > 0xFF) throw "a template byte must lie in 0x00..0xFF";
        Template.Bytes[Next++] = static_cast<Byte>(byte);
    }
    constexpr void Put(const Label&) {}
    constexpr void Put(const Jump& jump) {
        const std::size_t end = Next + 2;
        const auto distance = static_cast<std::ptrdiff_t>(Find(jump.Target)) -
                              static_cast<std::ptrdiff_t>(end);
        if (distance < -128 || distance > 127) throw "a short jump reaches -128..127 bytes";
        Template.Bytes[Next++] = jump.Opcode;
        Template.Bytes[Next++] = static_cast<Byte>(distance & 0xFF);
    }
    constexpr void Put(const GuardLoad& load) {
        Template.Bytes[Next++] = 0xDD;  // fld qword [rax+d8]
        Template.Bytes[Next++] = 0x40;
        Template.Bytes[Next++] = static_cast<Byte>(8 * load.Cell);
    }
    constexpr void Put(const CellAccess& access) {
        Template.Bytes[Next++] = 0xDD;
        Template.Bytes[Next++] = access.ModRm;
        Template.Patches[NextPatch++] = {static_cast<std::int32_t>(Next), access.Block, access.Offset};
        Next += kCellDisplacementBytes;
    }
    template <std::size_t W>
    constexpr void Put(const Field<W>& field) {
        AddPoint({field.Name, static_cast<std::int32_t>(Next), static_cast<std::int32_t>(W)});
        for (std::size_t k = 0; k < W; ++k) Template.Bytes[Next++] = static_cast<Byte>(field.Initial >> (8 * k));
    }
    template <std::size_t N, std::size_t P, std::size_t F>
    constexpr void Put(const CodeTemplate<N, P, F>& run) {
        const auto start = static_cast<std::int32_t>(Next);
        for (const CellPatch& patch : run.Patches)
            Template.Patches[NextPatch++] = {patch.At + start, patch.Block, patch.Offset};
        for (const PatchPoint& point : run.Points) AddPoint({point.Name, point.At + start, point.Width});
        for (const Byte byte : run.Bytes) Template.Bytes[Next++] = byte;
    }

    constexpr void AddPoint(const PatchPoint& point) {
        for (std::size_t k = 0; k < NextPoint; ++k)
            if (Template.Points[k].Name == point.Name) throw "a patch point is named twice";
        Template.Points[NextPoint++] = point;
    }

    constexpr std::size_t Find(std::string_view name) {
        for (std::size_t k = 0; k < NextLabel; ++k) {
            if (Labels[k].Name == name) {
                Labels[k].JumpedTo = true;
                return Labels[k].At;
            }
        }
        throw "a jump names a label the template does not have";
    }

    constexpr void CheckLabelsJumpedTo() const {
        for (const LabelPosition& label : Labels)
            if (!label.JumpedTo) throw "a label no jump names";
    }
};

}  // namespace detail

template <class... Pieces>
consteval auto MakeTemplate(const Pieces&... pieces) {
    static_assert((detail::kIsPiece<Pieces> && ...),
                  "pieces are byte literals, jumps, labels, guard loads, cell accesses, patch points "
                  "or templates");
    using Made = CodeTemplate<(detail::kPieceLength<Pieces> + ...), (detail::kPiecePatches<Pieces> + ...),
                              (detail::kPiecePoints<Pieces> + ...)>;
    constexpr std::size_t labelCount = (std::size_t{std::is_same_v<Pieces, Label>} + ...);
    detail::Layout<Made, labelCount> layout;
    (layout.Mark(pieces), ...);
    layout.Next = 0;
    (layout.Put(pieces), ...);
    layout.CheckLabelsJumpedTo();
    return layout.Template;
}

}  // namespace vantorel
