#pragma once

namespace vantorel {

// What a Draw tells the user, word for word.
inline constexpr const char* kEmptyXRange = "The minimum of 'x' must be less than its maximum";
inline constexpr const char* kEmptyYRange = "The minimum of 'y' must be less than its maximum";
// Prepare appends a colon and the first formula message when there is one.
inline constexpr const char* kNoGoodFunctions = "No good functions entered";

}  // namespace vantorel
