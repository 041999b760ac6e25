#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/ByteArray.h"

namespace vantorel {

// One template made of shared pieces (the exponential block serves four
// functions), joined at compile time into a single byte table.
template <std::size_t... Sizes>
constexpr std::array<Byte, (Sizes + ...)> JoinTemplates(const Byte (&... pieces)[Sizes]) {
    std::array<Byte, (Sizes + ...)> joined{};
    std::size_t next = 0;
    ((std::copy(pieces, pieces + Sizes, joined.begin() + next), next += Sizes), ...);
    return joined;
}

}  // namespace vantorel
