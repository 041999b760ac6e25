#pragma once

#include <cstdint>

#include "common/Colors.h"
#include "platform/PageText.h"

namespace vantorel {

// Every text of the page: one serif face, antialiased.
inline const TPageFont kPageFont{"DejaVu Serif Condensed", 25, false, true};

// Under everything unless the page is to be transparent.
inline constexpr TBGRAPixel kPageBackground{255, 255, 255, 255};

inline constexpr TBGRAPixel kTextColor{0, 0, 0, 255};
inline constexpr TBGRAPixel kFrameColor{100, 100, 100, 255};
inline constexpr TBGRAPixel kAxesColor{170, 170, 170, 255};

// Texts are laid out to this width, the curves area's.
inline constexpr std::int32_t kTextWidth = 1000;

// The font of the formulas and the domain; five of its spaces make the room
// of a formula's colour mark.
inline constexpr std::int32_t kFormulaFontHeight = 22;
inline constexpr std::int32_t kFormulaIndent = 5;

}  // namespace vantorel
