#pragma once

#include <cstddef>
#include <cstdint>

#include "common/ByteArray.h"
#include "formula/Tokens.h"
#include "jit/TokenRow.h"

namespace vantorel {

inline constexpr const char* EUndigestedPower = "Undigested power symbol";
inline constexpr const char* EFailedAnalysis = "I did fail in analysing the function.";

// How a token moves the evaluation stack: operands push a value, binary
// operators take two and leave one, functions (negation among them) replace
// the top.
enum class TokenClass { Operand, BinaryOperator, Function };

// The parts of a power a^b that its code b, a, ln, *, exp takes apart from
// a logarithm and an exponential of their own (the parser writes every
// power that is no whole number so). The logarithm of an odd power, whose
// exponent is a fraction of odd numerator and denominator, stands in the
// code as kOddPowerLogarithmToken and gives the power the sign of a.
enum class PowerPart : std::uint8_t { None, Logarithm, OddLogarithm, Exponential };

// One token of postfix code. Operand references carry their kind and their
// index: the variable number (1-based) or the constant-table cell; every
// other token its row in the token tables.
struct PostfixToken {
    Byte Code = 0;  // kOperandReference, `1`, `p`, an operator, `#` or a function's code
    TokenClass Class = TokenClass::Operand;
    TokenRow Row = Operation::One;
    Byte Kind = 0;
    std::uint16_t Index = 0;
    PowerPart Power = PowerPart::None;
};

// Reads the token at `position` and moves `position` past it; a ln followed
// by * and exp is marked as a power's logarithm, an odd power's logarithm
// (which is a token only so followed) as its own, both with the row of ln.
// A `^` throws EUndigestedPower; any byte that is no token, or a reference
// cut short or of an unknown kind, throws EFailedAnalysis.
PostfixToken ReadToken(ByteSpan postfix, std::size_t& position);

// Reads tokens as ReadToken does and marks the power's exponential too.
class PostfixReader {
public:
    explicit PostfixReader(ByteSpan postfix) : Postfix(postfix) {}

    bool AtEnd() const { return Position >= Postfix.size(); }
    PostfixToken Next();

private:
    ByteSpan Postfix;
    std::size_t Position = 0;
    // Where the exponential of the power whose logarithm was read last lies.
    std::size_t PowerExponentialAt = SIZE_MAX;
};

}  // namespace vantorel
