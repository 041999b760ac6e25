#pragma once

#include <cstdint>

#include "jit/TemplateBuilder.h"

// What every generated function shares, as byte templates: its entry and
// exit, the slot area below rbp that holds its spills, the loads of its
// operands and the moves of its register stack. The bytes the generator fills in after appending a template are
// its named patch points.
namespace vantorel {

// 52 slots of 8 bytes: slot 1 carries the result, slot 2 a power's sign from
// its logarithm to its exponential (SharedRuns.h), slots 3 and 4 are reserved,
// so 48 spilled values fit. Deeper formulas get a larger slot area.
inline constexpr std::int32_t kStandardSlotBytes = 0x1A0;
inline constexpr std::int32_t kFirstSpillSlot = 5;
inline constexpr std::int32_t kPowerSignSlot = 2;
// The d8 of [rbp - 8n] for slot n.
consteval int SlotDisplacement8(std::int32_t slot) { return (-8 * slot) & 0xFF; }

// Entry: rsi holds the input vector, rdx (its high index) is not needed, so
// the vector's address moves there and rsi is free.
inline constexpr auto kPrologue = MakeTemplate(
    0x55,                          // push rbp
    0x48, 0x89, 0xE5,              // mov rbp, rsp
    0x48, 0x81, 0xEC,              // sub rsp, imm32
    Imm32("slot bytes", kStandardSlotBytes),
    0x48, 0x89, 0xF2);             // mov rdx, rsi
inline constexpr PatchPoint kPrologueSlotBytes = kPrologue.Point("slot bytes");

// rax addresses cell 0 of the constant table for the whole function.
inline constexpr auto kTableBase = MakeTemplate(
    0x48, 0xB8,                    // movabs rax, imm64
    Imm64("table address"));
inline constexpr PatchPoint kTableBaseAddress = kTableBase.Point("table address");

// The one value left on the x87 stack is returned in xmm0 through slot 1.
inline constexpr auto kEpilogue = MakeTemplate(
    0xDD, 0x5D, 0xF8,              // fstp qword [rbp-8]
    0xF2, 0x0F, 0x10, 0x45, 0xF8,  // movsd xmm0, [rbp-8]
    0xC9,                          // leave
    0xC3);                         // ret

// Operand loads. Input elements are at [rdx + 8i], table cells at [rax + 8k];
// the patch point takes that byte offset.
inline constexpr auto kLoadFirstInput = MakeTemplate(
    0xDD, 0x02);                   // fld qword [rdx]
inline constexpr auto kLoadInput = MakeTemplate(
    0xDD, 0x42, Disp8("offset"));  // fld qword [rdx+d8]
inline constexpr auto kLoadFarInput = MakeTemplate(
    0xDD, 0x82, Disp32("offset")); // fld qword [rdx+d32]
inline constexpr auto kLoadFirstCell = MakeTemplate(
    0xDD, 0x00);                   // fld qword [rax]
inline constexpr auto kLoadNearCell = MakeTemplate(
    0xDD, 0x40, Disp8("offset"));  // fld qword [rax+d8]
inline constexpr auto kLoadCell = MakeTemplate(
    0xDD, 0x80, Disp32("offset")); // fld qword [rax+d32]
// A signed d8 reaches byte offsets up to 127: elements and cells 0..15.
inline constexpr std::int32_t kMaxNearIndex = 15;

// Register-stack management: the x87 stack holds 8 values, deeper values
// live in stack slots, slot n at [rbp - 8n]; the patch point "slot" takes
// -8n, "register" the opcode byte of st(i).
inline constexpr auto kRotateDeepestToTop = MakeTemplate(
    0xD9, 0xF6);                   // fdecstp
inline constexpr auto kSpillToSlot = MakeTemplate(
    0xDD, 0x9D, Disp32("slot"));   // fstp qword [rbp+d32]
inline constexpr auto kReloadFromSlot = MakeTemplate(
    0xDD, 0x85, Disp32("slot"));   // fld qword [rbp+d32]
inline constexpr auto kCopyRegister = MakeTemplate(
    0xD9, RegisterOpcode("register", 0xC0));  // fld st(i)
inline constexpr auto kFreeRegister = MakeTemplate(
    0xDD, RegisterOpcode("register", 0xC0));  // ffree st(i)
inline constexpr auto kSwapTopTwo = MakeTemplate(
    0xD9, 0xC9);                   // fxch st(1)

}  // namespace vantorel
