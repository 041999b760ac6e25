#pragma once

#include <cstdint>

namespace vantorel {

// 64-bit mantissa, round to nearest, every x87 exception masked: generated
// code relies on overflow giving an infinity and invalid operations a NaN
// instead of a trap, and on intermediate values keeping the full mantissa.
inline constexpr std::uint16_t kX87ControlWord = 0x037F;

// Loads kX87ControlWord into the calling thread's processor state. Each
// thread that runs generated code calls it once, before the first call: the
// program's own thread at start, and the task runner's and job runner's
// threads when they start.
void SetX87ControlWord();

}  // namespace vantorel
