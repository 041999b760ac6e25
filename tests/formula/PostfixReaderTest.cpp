#include <gtest/gtest.h>

#include <string>

#include "common/Error.h"
#include "formula/Operations.h"
#include "formula/PostfixReader.h"
#include "formula/Tokens.h"

namespace vantorel {
namespace {

const ByteArray kX = VariableReference(1);
const ByteArray kY = VariableReference(2);

ByteArray Join(std::initializer_list<ByteArray> parts) {
    ByteArray joined;
    for (const ByteArray& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The deepest stack of a whole code, or the message the reader throws.
std::string DepthOrMessage(const ByteArray& postfix) {
    try {
        PostfixReader reader(postfix);
        while (!reader.AtEnd()) reader.Next();
        return std::to_string(reader.MaxDepth());
    } catch (const Error& error) {
        return error.what();
    }
}

// Every operation's code reads back as its row, with the arity its row
// gives it; every function's as a function.
TEST(PostfixReaderTest, ReadsEveryTokenAsItsTableSays) {
    for (const OperationInfo& operation : kOperations) {
        ByteArray postfix;
        const auto operands = static_cast<std::size_t>(ValuesTaken(operation.Class));
        for (std::size_t k = 0; k < operands; ++k) postfix.insert(postfix.end(), kX.begin(), kX.end());
        postfix.push_back(operation.Code);
        PostfixReader reader(postfix);
        for (std::size_t k = 0; k < operands; ++k) EXPECT_TRUE(reader.Next().IsReference());
        const PostfixToken token = reader.Next();
        EXPECT_EQ(reader.Depth(), 1u) << operation.Spelling;
        EXPECT_EQ(token.Row, TokenRow(operation.Id)) << operation.Spelling;
        EXPECT_EQ(token.Class, operation.Class) << operation.Spelling;
        EXPECT_FALSE(token.IsReference()) << operation.Spelling;
    }
    for (const FunctionInfo& function : kFunctions) {
        const ByteArray postfix = Join({kX, {function.Code}});
        PostfixReader reader(postfix);
        EXPECT_TRUE(reader.Next().IsReference());
        const PostfixToken token = reader.Next();
        EXPECT_EQ(token.Row, TokenRow(function.Id)) << function.Names;
        EXPECT_EQ(token.Class, TokenClass::Function) << function.Names;
        EXPECT_EQ(reader.Depth(), 1u) << function.Names;
    }
}

// Each token takes its operands from the stack and leaves one value; one
// without its operands, a byte that is no token, a reference cut short or
// an undigested power is refused.
TEST(PostfixReaderTest, FollowsTheStackAndRefusesCodeThatIsNotWellFormed) {
    const struct {
        const char* name;
        ByteArray postfix;
        std::string expected;
    } cases[] = {
        {"x y +", Join({kX, kY, {'+'}}), "2"},
        {"1 x y * +", Join({{kOneToken}, kX, kY, {'*', '+'}}), "3"},
        {"x # p <", Join({kX, {kNegateToken, kPiToken, CodeOf(Operation::Min)}}), "2"},
        {"x +", Join({kX, {'+'}}), EFailedAnalysis},
        {"#", {kNegateToken}, EFailedAnalysis},
        {"x y ^", Join({kX, kY, {kPowerToken}}), EUndigestedPower},
        {"x ,", Join({kX, {','}}), EFailedAnalysis},
        {"cut reference", {kOperandReference, kVariableOperand, 0}, EFailedAnalysis},
        {"unknown kind", {kOperandReference, 9, 0, 1}, EFailedAnalysis},
    };
    for (const auto& c : cases) EXPECT_EQ(DepthOrMessage(c.postfix), c.expected) << c.name;
}

// A power a^b is coded b, a, ln, *, exp: the ln and the exp are marked as
// its parts, a ln of its own is not.
TEST(PostfixReaderTest, MarksThePartsOfAPower) {
    const ByteArray postfix = Join({kY, kX, {CodeOf(Function::Ln), '*', CodeOf(Function::Exp), CodeOf(Function::Ln)}});
    PostfixReader reader(postfix);
    const PowerPart expected[] = {PowerPart::None,        PowerPart::None, PowerPart::Logarithm, PowerPart::None,
                                  PowerPart::Exponential, PowerPart::None};
    for (const PowerPart part : expected) EXPECT_EQ(reader.Next().Power, part);
    EXPECT_TRUE(reader.AtEnd());
}

}  // namespace
}  // namespace vantorel
