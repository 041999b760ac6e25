#pragma once

#include <cstddef>
#include <cstdint>

#include "common/ByteArray.h"
#include "formula/Operations.h"
#include "formula/TokenRow.h"
#include "formula/Tokens.h"

namespace vantorel {

inline constexpr const char* EUndigestedPower = "Undigested power symbol";
inline constexpr const char* EFailedAnalysis = "I did fail in analysing the function.";

// The parts of a power a^b that its code b, a, ln, *, exp takes apart from
// a logarithm and an exponential of their own (the parser writes every
// power that is no whole number so). The logarithm of an odd power, whose
// exponent is a fraction of odd numerator and denominator, stands in the
// code as kOddPowerLogarithmToken and gives the power the sign of a.
enum class PowerPart : std::uint8_t { None, Logarithm, OddLogarithm, Exponential };

// One token of postfix code. Operand references carry their kind and their
// index: the variable number (1-based) or the constant-table cell; every
// other token its row in the token tables, from which a walker switches over
// its Operation or its Function.
struct PostfixToken {
    Byte Code = 0;  // kOperandReference, an operation's code or a function's
    TokenClass Class = TokenClass::Operand;
    TokenRow Row = Operation::One;
    Byte Kind = 0;
    std::uint16_t Index = 0;
    PowerPart Power = PowerPart::None;

    bool IsReference() const { return Code == kOperandReference; }
};

// Reads postfix code token by token, as every walker of it does, and checks
// as it goes that each operator and function finds its operands. A `^`
// throws EUndigestedPower; any byte that is no token, a reference cut short
// or of an unknown kind, or a token without its operands throws
// EFailedAnalysis. A ln followed by * and exp is marked as a power's
// logarithm, an odd power's logarithm (which is a token only so followed)
// as its own, both with the row of ln; that exp as the power's exponential.
class PostfixReader {
public:
    explicit PostfixReader(ByteSpan postfix) : Postfix(postfix) {}

    bool AtEnd() const { return Position >= Postfix.size(); }
    PostfixToken Next();

    // The values on the evaluation stack after the tokens read, and the
    // most there were.
    std::size_t Depth() const { return StackDepth; }
    std::size_t MaxDepth() const { return DeepestStack; }

private:
    ByteSpan Postfix;
    std::size_t Position = 0;
    // Where the exponential of the power whose logarithm was read last lies.
    std::size_t PowerExponentialAt = SIZE_MAX;
    std::size_t StackDepth = 0;
    std::size_t DeepestStack = 0;
};

}  // namespace vantorel
