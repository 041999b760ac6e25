#pragma once

#include <cstdint>

namespace vantorel::testing {

// The calling thread's x87 control word.
inline std::uint16_t X87ControlWordOfThread() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

// Loads `word` into the calling thread's x87 control word.
inline void LoadX87ControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

// 53-bit mantissa, otherwise as the program's: a thread started under it
// inherits it, unless it loads the program's word itself.
inline constexpr std::uint16_t kDoublePrecisionControlWord = 0x027F;

// Loads another control word for its lifetime, then gives the thread its
// own back.
class TForeignControlWord {
public:
    TForeignControlWord() : Saved(X87ControlWordOfThread()) { LoadX87ControlWord(kDoublePrecisionControlWord); }
    ~TForeignControlWord() { LoadX87ControlWord(Saved); }
    TForeignControlWord(const TForeignControlWord&) = delete;
    TForeignControlWord& operator=(const TForeignControlWord&) = delete;

private:
    const std::uint16_t Saved;
};

}  // namespace vantorel::testing
