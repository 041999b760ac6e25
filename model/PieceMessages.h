#pragma once

namespace vantorel {

// What a Draw tells the user about the formula text as a whole and its pieces.
inline constexpr const char* kSeveralEquals = "A formula may hold one \"=\" at most";
inline constexpr const char* kEqualsWithInequality = "A formula is an equation or an inequality: \"=\" and \"<\" or \">\" do not mix";
inline constexpr const char* kSeveralInequalities = "A formula may hold two inequalities at most, as in a < F < b";
inline constexpr const char* kBandPointsBothWays = "Both inequalities of a band must point the same way, as in a < F < b or a > F > b";
inline constexpr const char* kEmptyRelationSide = "An inequality needs a formula on each side";
inline constexpr const char* kFormulaTextTooLong = "The formula text is longer than 65536 characters";
inline constexpr const char* kBeyondFourFormulas = "Only four formulas are drawn at once: this one is left out";

}  // namespace vantorel
