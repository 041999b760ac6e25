#include "jit/Generator.h"

#include <algorithm>

#include "common/Error.h"
#include "jit/CommonTemplates.h"

namespace vantorel {

namespace {

// 32 KiB of spilled values: far beyond any typed formula, and a slot area that
// stays small next to the stack.
constexpr std::int32_t kMaxSpillSlot = kFirstSpillSlot - 1 + 4096;

}  // namespace

std::int32_t Generator::NextSlotDisplacement() {
    if (SpillCount >= kMaxSpillSlot) throw Error(ETooDeep);
    ++SpillCount;
    DeepestSlot = std::max(DeepestSlot, SpillCount);
    return -8 * SpillCount;
}

void Generator::SpillDeepest() {
    const std::int32_t displacement = NextSlotDisplacement();
    if (FreeRegs == 0) {
        // No register to copy through: rotate the deepest value to the top
        // and store it from there.
        Sink.Append(kRotateDeepestToTop.Bytes);
        Sink.Patch(Sink.Append(kSpillToSlot.Bytes), kSpillToSlot.Point("slot"), displacement);
    } else {
        const std::int32_t deepest = 7 - FreeRegs;
        Sink.Patch(Sink.Append(kCopyRegister.Bytes), kCopyRegister.Point("register"), 0xC0 + deepest);
        Sink.Patch(Sink.Append(kSpillToSlot.Bytes), kSpillToSlot.Point("slot"), displacement);
        Sink.Patch(Sink.Append(kFreeRegister.Bytes), kFreeRegister.Point("register"), 0xC0 + deepest);
    }
    ++FreeRegs;
}

void Generator::MakeRoom(std::int32_t room) {
    while (FreeRegs < room) SpillDeepest();
}

void Generator::ReloadSpilled() {
    Sink.Patch(Sink.Append(kReloadFromSlot.Bytes), kReloadFromSlot.Point("slot"), -8 * SpillCount);
    Sink.Append(kSwapTopTwo.Bytes);
    --SpillCount;
    --FreeRegs;
}

std::int32_t SlotAreaBytes(std::int32_t deepestSlot) {
    const std::int32_t needed = (8 * deepestSlot + 15) / 16 * 16;
    return std::max(kStandardSlotBytes, needed);
}

}  // namespace vantorel
