#include "common/X87ControlWord.h"

namespace vantorel {

void SetX87ControlWord() {
    const std::uint16_t word = kX87ControlWord;
    asm volatile("fldcw %0" : : "m"(word));
}

}  // namespace vantorel
