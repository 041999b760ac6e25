/*
 * Decodes postfix code one token per call: references are read whole, while other bytes map to a
 * row, and the row to its class. The position advances only once a token is accepted, so after a
 * throw it still marks the offending token.
 */
#include "jit/PostfixToken.h"

#include "common/Error.h"

namespace vantorel {

namespace {

constexpr int kFirstFunctionRow = static_cast<int>(TokenRow::Cos);
static_assert(kFirstFunctionRow + ('R' - 'A') == static_cast<int>(TokenRow::Arcsinh));

PostfixToken ReadReference(ByteSpan postfix, std::size_t& position) {
    constexpr auto kLength = static_cast<std::size_t>(kReferenceLength);
    // ReadToken has already read the byte at `position`, so this unsigned difference is at least 1
    // and cannot wrap.
    if (postfix.size() - position < kLength) throw Error(EFailedAnalysis);
    PostfixToken token;
    token.Code = kOperandReference;
    token.Kind = postfix[position + 1];
    // High byte first: bytes 1 and 2 give 258.
    token.Index = static_cast<std::uint16_t>(postfix[position + 2] << 8 | postfix[position + 3]);
    if (token.Kind < kVariableOperand || token.Kind > kNumberOperand) throw Error(EFailedAnalysis);
    position += kLength;
    return token;
}

TokenRow RowOf(Byte code) {
    switch (code) {
    case kOneToken: return TokenRow::One;
    case kPiToken: return TokenRow::Pi;
    case '+': return TokenRow::Add;
    case '-': return TokenRow::Subtract;
    case '*': return TokenRow::Multiply;
    case '/': return TokenRow::Divide;
    case kNegateToken: return TokenRow::Negate;
    case '^': throw Error(EUndigestedPower);
    default:
        // The functions `A` to `R` take the last rows, in the order of their letters.
        if (code >= 'A' && code <= 'R') return static_cast<TokenRow>(kFirstFunctionRow + (code - 'A'));
        throw Error(EFailedAnalysis);
    }
}

TokenClass ClassOf(TokenRow row) {
    // Depends on the order of TokenRow: operands, then binary operators, then functions. A row
    // added out of place would get the wrong class.
    if (row <= TokenRow::Pi) return TokenClass::Operand;
    if (row <= TokenRow::Divide) return TokenClass::BinaryOperator;
    return TokenClass::Function;
}

}  // namespace

PostfixToken ReadToken(ByteSpan postfix, std::size_t& position) {
    const Byte code = postfix[position];
    if (code == kOperandReference) return ReadReference(postfix, position);
    PostfixToken token;
    token.Code = code;
    token.Row = RowOf(code);
    token.Class = ClassOf(token.Row);
    ++position;
    return token;
}

}  // namespace vantorel
