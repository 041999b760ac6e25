#include "jit/PostfixToken.h"

#include "common/Error.h"

namespace vantorel {

namespace {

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
    case kOneToken: return Operation::One;
    case kPiToken: return Operation::Pi;
    case '+': return Operation::Add;
    case '-': return Operation::Subtract;
    case '*': return Operation::Multiply;
    case '/': return Operation::Divide;
    case kNegateToken: return Operation::Negate;
    case '^': throw Error(EUndigestedPower);
    default:
        if (const std::optional<Function> function = FunctionOfCode(code)) return *function;
        if (const std::optional<BinaryFunction> function = BinaryFunctionOfCode(code)) return *function;
        throw Error(EFailedAnalysis);
    }
}

TokenClass ClassOf(TokenRow row) {
    if (row.IsFunction()) return TokenClass::Function;
    switch (row.OperationOf()) {
    case Operation::One:
    case Operation::Pi: return TokenClass::Operand;
    case Operation::Add:
    case Operation::Subtract:
    case Operation::Multiply:
    case Operation::Divide:
    case Operation::Min:
    case Operation::Max: return TokenClass::BinaryOperator;
    case Operation::Negate: return TokenClass::Function;
    }
    // Every operation returns above; an enum takes no other value here.
    __builtin_unreachable();
}

}  // namespace

PostfixToken ReadToken(ByteSpan postfix, std::size_t& position) {
    const Byte code = postfix[position];
    if (code == kOperandReference) return ReadReference(postfix, position);
    PostfixToken token;
    token.Code = code;
    const bool oddPower = code == kOddPowerLogarithmToken;
    token.Row = oddPower ? TokenRow(Function::Ln) : RowOf(code);
    token.Class = ClassOf(token.Row);
    ++position;
    // A power's * and exp are one byte each: the bytes after the ln are theirs.
    const bool powerFollows = postfix.size() - position >= 2 && postfix[position] == '*' &&
                              postfix[position + 1] == CodeOf(Function::Exp);
    if (oddPower && !powerFollows) throw Error(EFailedAnalysis);
    if (oddPower) token.Power = PowerPart::OddLogarithm;
    else if (token.Row == TokenRow(Function::Ln) && powerFollows) token.Power = PowerPart::Logarithm;
    return token;
}

PostfixToken PostfixReader::Next() {
    const std::size_t start = Position;
    PostfixToken token = ReadToken(Postfix, Position);
    if (token.Power == PowerPart::Logarithm || token.Power == PowerPart::OddLogarithm)
        PowerExponentialAt = Position + 1;
    if (start == PowerExponentialAt) token.Power = PowerPart::Exponential;
    return token;
}

}  // namespace vantorel
