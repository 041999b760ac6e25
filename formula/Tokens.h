#pragma once

#include <cstdint>

#include "common/ByteArray.h"
#include "formula/Operations.h"

namespace vantorel {

// Byte tokens shared by the infix tokens and the postfix code; the code
// generators read the postfix code by these same definitions.
inline constexpr Byte kOperandReference = 0xFF;  // first of a 4-byte operand reference
inline constexpr Byte kVariableOperand = 1;
inline constexpr Byte kParameterOperand = 2;
inline constexpr Byte kNumberOperand = 3;
inline constexpr std::int32_t kReferenceLength = 4;
inline constexpr Byte kOneToken = CodeOf(Operation::One);
inline constexpr Byte kPiToken = CodeOf(Operation::Pi);
inline constexpr Byte kNegateToken = CodeOf(Operation::Negate);
// The infix power a^b, which the postfix code writes as b, a, ln, *, exp.
inline constexpr Byte kPowerToken = '^';
// In the postfix code of a power b, a, ln, *, exp whose exponent is a
// fraction p/q in lowest terms with p and q odd, the byte in place of ln:
// such a power is the real one, of the sign of a also where a < 0
// ((-8)^(1/3) = -2).
inline constexpr Byte kOddPowerLogarithmToken = '~';
static_assert(!OperationOfCode(kOperandReference) && !OperationOfCode(kPowerToken) && !IsFunctionCode(kPowerToken) &&
                  !OperationOfCode(kOddPowerLogarithmToken) && !IsFunctionCode(kOddPowerLogarithmToken),
              "a reference, the power and an odd power's logarithm have codes of their own");
// The letter of Euler's number in the normalised text; no variable or
// parameter may take it, since they lie in 'P' to 'Z'.
inline constexpr char kEulerLetter = 'E';

inline ByteArray VariableReference(std::int32_t k) {
    return {kOperandReference, kVariableOperand, 0, static_cast<Byte>(k)};
}
inline ByteArray ParameterReference(std::int32_t cell) {
    return {kOperandReference, kParameterOperand, 0, static_cast<Byte>(cell)};
}
inline ByteArray NumberReference(std::int32_t cell) {
    return {kOperandReference, kNumberOperand, static_cast<Byte>(cell >> 8), static_cast<Byte>(cell & 0xFF)};
}

// The cell (or variable number) a reference starting at bytes[0] names.
inline std::int32_t ReferenceIndex(const Byte* reference) { return reference[2] * 256 + reference[3]; }

}  // namespace vantorel
