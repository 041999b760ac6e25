#pragma once

#include <cstdint>

#include "tracer/Interval.h"

namespace vantorel {

// The C library's elementary functions round to nearest only nearly: the
// GNU library lists errors of up to 2 units in the last place for its
// double functions (exp, log, sin, pow, sinh, atanh, ...). Bounds from them
// step twice that far out; `calls` counts the library values a result is
// made of.
inline constexpr std::int32_t kLibraryUlps = 4;

inline double LibraryDown(double value, std::int32_t calls = 1) { return RoundDown(value, kLibraryUlps * calls); }
inline double LibraryUp(double value, std::int32_t calls = 1) { return RoundUp(value, kLibraryUlps * calls); }

}  // namespace vantorel
