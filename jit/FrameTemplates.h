#pragma once

#include <cstdint>

#include "common/ByteArray.h"

// The machine-level frame every generated function shares, as byte
// templates. A template's patch points are named beside it; a patch writes
// little-endian at that offset from the template's first byte.
namespace vantorel {

// Entry: rsi holds the input vector, rdx (its high index) is not needed, so
// the vector's address moves there and rsi is free.
inline constexpr Byte kPrologue[] = {
    0x55,                                      // push rbp
    0x48, 0x89, 0xE5,                          // mov rbp, rsp
    0x48, 0x81, 0xEC, 0xA0, 0x01, 0x00, 0x00,  // sub rsp, imm32 (frame bytes)
    0x48, 0x89, 0xF2,                          // mov rdx, rsi
};
inline constexpr std::int32_t kPrologueFrameBytes = 7;  // imm32 of sub rsp

// 52 slots of 8 bytes: slot 1 carries the result, slots 2 to 4 are reserved,
// so 48 spilled values fit. Deeper formulas get a larger frame.
inline constexpr std::int32_t kStandardFrameBytes = 0x1A0;
inline constexpr std::int32_t kFirstSpillSlot = 5;

// rax addresses cell 0 of the constant table for the whole function.
inline constexpr Byte kTableBase[] = {
    0x48, 0xB8, 0, 0, 0, 0, 0, 0, 0, 0,  // movabs rax, imm64
};
inline constexpr std::int32_t kTableBaseAddress = 2;

// The one value left on the x87 stack is returned in xmm0 through slot 1.
inline constexpr Byte kEpilogue[] = {
    0xDD, 0x5D, 0xF8,              // fstp qword [rbp-8]
    0xF2, 0x0F, 0x10, 0x45, 0xF8,  // movsd xmm0, [rbp-8]
    0xC9,                          // leave
    0xC3,                          // ret
};

// Operand loads. Input elements are at [rdx + 8i], table cells at [rax + 8k].
inline constexpr Byte kLoadFirstInput[] = {0xDD, 0x02};           // fld qword [rdx]
inline constexpr Byte kLoadInput[] = {0xDD, 0x42, 0};             // fld qword [rdx+d8]
inline constexpr Byte kLoadFarInput[] = {0xDD, 0x82, 0, 0, 0, 0}; // fld qword [rdx+d32]
inline constexpr Byte kLoadFirstCell[] = {0xDD, 0x00};            // fld qword [rax]
inline constexpr Byte kLoadNearCell[] = {0xDD, 0x40, 0};          // fld qword [rax+d8]
inline constexpr Byte kLoadCell[] = {0xDD, 0x80, 0, 0, 0, 0};     // fld qword [rax+d32]
inline constexpr Byte kStoreCellAndPop[] = {0xDD, 0x98, 0, 0, 0, 0};  // fstp qword [rax+d32]
inline constexpr Byte kStoreCell[] = {0xDD, 0x90, 0, 0, 0, 0};        // fst qword [rax+d32]
inline constexpr std::int32_t kLoadStoreDisplacement = 2;  // d8 or d32 of the forms above
// A signed d8 reaches byte offsets up to 127: elements and cells 0..15.
inline constexpr std::int32_t kMaxNearIndex = 15;

// Register-stack management: the x87 stack holds 8 values, deeper values
// live in frame slots, slot n at [rbp - 8n].
inline constexpr Byte kRotateDeepestToTop[] = {0xD9, 0xF6};      // fdecstp
inline constexpr Byte kSpillToSlot[] = {0xDD, 0x9D, 0, 0, 0, 0}; // fstp qword [rbp+d32]
inline constexpr Byte kReloadFromSlot[] = {0xDD, 0x85, 0, 0, 0, 0};  // fld qword [rbp+d32]
inline constexpr std::int32_t kSlotDisplacement = 2;
inline constexpr Byte kCopyRegister[] = {0xD9, 0xC0};  // fld st(i)
inline constexpr Byte kFreeRegister[] = {0xDD, 0xC0};  // ffree st(i)
inline constexpr std::int32_t kRegisterOpcode = 1;     // the byte that takes 0xC0 + i
inline constexpr Byte kSwapTopTwo[] = {0xD9, 0xC9};    // fxch st(1)

}  // namespace vantorel
