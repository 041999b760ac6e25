#include "jit/PostfixToken.h"

#include "common/Error.h"

namespace vantorel {

namespace {

PostfixToken ReadReference(ByteSpan postfix, std::size_t& position) {
    constexpr auto kLength = static_cast<std::size_t>(kReferenceLength);
    if (postfix.size() - position < kLength) throw Error(EFailedAnalysis);
    PostfixToken token;
    token.Code = kOperandReference;
    token.Kind = postfix[position + 1];
    token.Index = static_cast<std::uint16_t>(postfix[position + 2] << 8 | postfix[position + 3]);
    if (token.Kind < kVariableOperand || token.Kind > kNumberOperand) throw Error(EFailedAnalysis);
    position += kLength;
    return token;
}

TokenClass ClassOf(Byte code) {
    switch (code) {
    case kOneToken:
    case kPiToken:
        return TokenClass::Operand;
    case '+':
    case '-':
    case '*':
    case '/':
        return TokenClass::BinaryOperator;
    case kNegateToken:
        return TokenClass::Function;
    case '^':
        throw Error(EUndigestedPower);
    default:
        if (code >= 'A' && code <= 'R') return TokenClass::Function;
        throw Error(EFailedAnalysis);
    }
}

}  // namespace

PostfixToken ReadToken(ByteSpan postfix, std::size_t& position) {
    const Byte code = postfix[position];
    if (code == kOperandReference) return ReadReference(postfix, position);
    PostfixToken token;
    token.Code = code;
    token.Class = ClassOf(code);
    ++position;
    return token;
}

}  // namespace vantorel
