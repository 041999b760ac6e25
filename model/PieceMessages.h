#pragma once

namespace vantorel {

// What a Draw tells the user about the formula text as a whole and its pieces.
inline constexpr const char* kSeveralEquals = "A formula may hold one \"=\" at most";
inline constexpr const char* kFormulaTextTooLong = "The formula text is longer than 65536 characters";
inline constexpr const char* kBeyondFourFormulas = "Only four formulas are drawn at once: this one is left out";

}  // namespace vantorel
