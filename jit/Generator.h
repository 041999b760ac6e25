#pragma once

#include <cstdint>

#include "jit/CodeSink.h"
#include "jit/CommonTemplates.h"

namespace vantorel {

inline constexpr const char* ETooDeep = "The formula is nested too deeply to be compiled";

// The state of one generator pass. The evaluation stack lives in the eight
// x87 registers; what does not fit goes to stack slots, last in first out.
struct Generator {
    CodeSink Sink;
    std::uint8_t FreeRegs = 8;
    // Slot of the latest spill still outstanding; the one before the first
    // spill slot while there is none.
    std::int32_t SpillCount = kFirstSpillSlot - 1;
    // The highest slot this pass has used, from which the slot area is sized.
    std::int32_t DeepestSlot = kFirstSpillSlot - 1;
    // 1-based position of the top of the evaluation stack, whether its value
    // is in a register or spilled; the derivative codes address the working
    // cells of a position by it. An operand's bytes see its own position.
    std::int32_t StackPos = 0;

    // Values on the evaluation stack, in registers and in slots.
    std::int32_t ValuesHeld() const { return 8 - FreeRegs + SpillCount - (kFirstSpillSlot - 1); }

    // Spills the deepest register values until `room` registers are free.
    void MakeRoom(std::int32_t room);
    // Brings back the latest spilled value beneath the only value left in
    // the registers, for a binary operator whose left operand was spilled.
    void ReloadSpilled();

private:
    void SpillDeepest();
    std::int32_t NextSlotDisplacement();
};

// Bytes of the slot area below rbp for spills reaching `deepestSlot`; the
// standard 52 slots whenever they suffice.
std::int32_t SlotAreaBytes(std::int32_t deepestSlot);

}  // namespace vantorel
