#pragma once

namespace vantorel {

// What the formula front end tells the user, word for word.
inline constexpr const char* kEmptyField = "Some field may be empty";
inline constexpr const char* kIllegalCharacter = "You have used an illegal character.";
inline constexpr const char* kCheckParentheses = "Check the parentheses, please.";
inline constexpr const char* kCheckBars = "Check the bars |...| of the absolute values, please: one has no partner.";
inline constexpr const char* kNumberMiswritten = "A number is miswritten.";
inline constexpr const char* kNoIntegrals = "No integrals allowed";
inline constexpr const char* kMisspelled = "You mispelled a function or variable";
inline constexpr const char* kSintaxFault = "There is a sintax fault in the formula.";
inline constexpr const char* kBadVariables = "The allowed variables must be in the range 'p' to 'z'.";
inline constexpr const char* kBadParameterSet = "Bad parameter set";
inline constexpr const char* kReducesToNothing = "Formula reduces to nothing";

// Limits that keep any input, however large, from exhausting the cell
// indexes, the token storage or the stack.
inline constexpr const char* kTooManyNumbers = "The formula holds too many numbers.";
inline constexpr const char* kNestedTooDeeply = "The brackets of the formula are nested too deeply.";
inline constexpr const char* kPowersTooLarge = "The powers of the formula expand to a formula too long.";

}  // namespace vantorel
