#include "jit/PostfixToken.h"

#include "common/Error.h"

namespace vantorel {

namespace {

constexpr std::size_t kReferenceLength = 4;

PostfixToken ReadReference(ByteSpan postfix, std::size_t& position) {
    if (postfix.size() - position < kReferenceLength) throw Error(EFailedAnalysis);
    PostfixToken token;
    token.Code = kOperandReference;
    token.Kind = postfix[position + 1];
    token.Index = static_cast<std::uint16_t>(postfix[position + 2] << 8 | postfix[position + 3]);
    if (token.Kind < kVariableOperand || token.Kind > kNumberOperand) throw Error(EFailedAnalysis);
    position += kReferenceLength;
    return token;
}

TokenClass ClassOf(Byte code) {
    switch (code) {
    case '1':
    case 'p':
        return TokenClass::Operand;
    case '+':
    case '-':
    case '*':
    case '/':
        return TokenClass::BinaryOperator;
    case '#':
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
