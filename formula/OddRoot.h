#pragma once

#include <cstdint>

namespace vantorel {

// What the exponent of a power makes of a negative base. An exponent written
// as a fraction of whole numbers, p/q in lowest terms with q odd and above
// 1, is an odd root: a^(p/q) is the real power also for a < 0, |a|^(p/q)
// for an even p and -|a|^(p/q) for an odd one, so x^(2/3)+y^(2/3)=1 is the
// whole astroid. Any other exponent leaves the general power, which takes a
// negative base only where its exponent comes out whole.
enum class OddRoot : std::uint8_t {
    None,
    EvenPower,  // p even: the power of |a|
    OddPower,   // p odd: the power of |a| with the sign of a
};

}  // namespace vantorel
