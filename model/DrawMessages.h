#pragma once

namespace vantorel {

// What a Draw tells the user, word for word.
inline constexpr const char* kEmptyXRange = "The minimum of 'x' must be less than its maximum";
inline constexpr const char* kEmptyYRange = "The minimum of 'y' must be less than its maximum";
inline constexpr const char* kXRangeTooSmall = "The range of 'x' is too small to be drawn";
inline constexpr const char* kYRangeTooSmall = "The range of 'y' is too small to be drawn";
inline constexpr const char* kXRangeBelowPrecision =
    "The range of 'x' is too small to be drawn so far from 0: its pixels are finer than the numbers there";
inline constexpr const char* kYRangeBelowPrecision =
    "The range of 'y' is too small to be drawn so far from 0: its pixels are finer than the numbers there";
inline constexpr const char* kXRangeTooLarge = "The range of 'x' is too large to be drawn";
inline constexpr const char* kYRangeTooLarge = "The range of 'y' is too large to be drawn";
inline constexpr const char* kNoGoodFunctions = "No good functions entered";

}  // namespace vantorel
