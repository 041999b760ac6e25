#pragma once

#include <cstdint>

namespace vantorel::testing {

// The x87 tag word: two bits per physical register, 11 when empty. fnstenv
// masks every exception as a side effect, so the environment is loaded back.
inline std::uint16_t X87TagWord() {
    struct {
        std::uint16_t Control, ControlPad, Status, StatusPad, Tag, TagPad;
        std::uint32_t Pointers[4];
    } environment;
    asm volatile("fnstenv %0\n\tfldenv %0" : "+m"(environment) : : "memory");
    return environment.Tag;
}

// Generated code must leave the register stack as it found it: a value left
// behind corrupts every later x87 computation silently.
inline bool X87StackIsEmpty() { return X87TagWord() == 0xFFFF; }

}  // namespace vantorel::testing
