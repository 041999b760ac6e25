#include "formula/PostfixReader.h"

#include <algorithm>
#include <optional>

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

PostfixToken ReadOther(ByteSpan postfix, std::size_t& position) {
    PostfixToken token;
    token.Code = postfix[position];
    const bool oddPower = token.Code == kOddPowerLogarithmToken;
    if (oddPower) {
        token.Row = Function::Ln;
        token.Class = TokenClass::Function;
    } else if (const std::optional<Operation> operation = OperationOfCode(token.Code)) {
        token.Row = *operation;
        token.Class = InfoOf(*operation).Class;
    } else if (const std::optional<Function> function = FunctionOfCode(token.Code)) {
        token.Row = *function;
        token.Class = TokenClass::Function;
    } else {
        throw Error(token.Code == kPowerToken ? EUndigestedPower : EFailedAnalysis);
    }
    ++position;
    // A power's * and exp are one byte each: the bytes after the ln are theirs.
    const bool powerFollows = postfix.size() - position >= 2 && postfix[position] == CodeOf(Operation::Multiply) &&
                              postfix[position + 1] == CodeOf(Function::Exp);
    if (oddPower && !powerFollows) throw Error(EFailedAnalysis);
    if (oddPower) token.Power = PowerPart::OddLogarithm;
    else if (token.Row == TokenRow(Function::Ln) && powerFollows) token.Power = PowerPart::Logarithm;
    return token;
}

}  // namespace

PostfixToken PostfixReader::Next() {
    const std::size_t start = Position;
    PostfixToken token =
        Postfix[Position] == kOperandReference ? ReadReference(Postfix, Position) : ReadOther(Postfix, Position);
    if (token.Power == PowerPart::Logarithm || token.Power == PowerPart::OddLogarithm)
        PowerExponentialAt = Position + 1;
    if (start == PowerExponentialAt) token.Power = PowerPart::Exponential;
    // A token takes its operands and leaves one value.
    const auto taken = static_cast<std::size_t>(ValuesTaken(token.Class));
    if (StackDepth < taken) throw Error(EFailedAnalysis);
    StackDepth = StackDepth - taken + 1;
    DeepestStack = std::max(DeepestStack, StackDepth);
    return token;
}

}  // namespace vantorel
