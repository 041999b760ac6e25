#pragma once

#include <array>

#include "common/Colors.h"

namespace vantorel {

// Each formula's colour, indexed by the formula number 1..4 (entry 0 is
// unused). On screen formula 1 is violet; its page colour, taken from the
// toolkit colour, is pink-magenta. The other three agree everywhere.
inline constexpr std::array<TColor, 5> FunctionColor{0, 0xDD00FF, 0x0000FF, 0xFF0000, 0x00AF00};

// Curves on screen and the meters' guide lines.
inline constexpr std::array<TColor32, 5> FunctionColor32{0, 0xFFDD00FF, 0xFFFF0000, 0xFF0000FF, 0xFF00AF00};

// The exported page.
inline constexpr std::array<TBGRAPixel, 5> FunctionColorBGRA{
    TBGRAPixel{}, ColorToBGRA(FunctionColor[1]), ColorToBGRA(FunctionColor[2]), ColorToBGRA(FunctionColor[3]),
    ColorToBGRA(FunctionColor[4])};

}  // namespace vantorel
