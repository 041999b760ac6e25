#include <gtest/gtest.h>

#include "ParserProbe.h"
#include "formula/PostfixText.h"

namespace vantorel {
namespace {

// A minus right after "^" negates the operand that follows it, not the rest
// of the term: each form gives the code of its bracketed spelling.
TEST(NegatedExponentTest, BindsToTheOperandAfterIt) {
    const struct {
        const char* text;
        const char* bracketed;
        const char* postfix;
    } cases[] = {
        {"x^-2", "x^(-2)", "1 x D /"},
        {"x^-3", "x^(-3)", "1 x D x * /"},
        {"x^-y", "x^(-y)", "y # x F * C"},
        {"x^-(y+1)", "x^(-(y+1))", "y 1 + # x F * C"},
        {"2^-x*3", "(2^(-x))*3", "x # c13 F * C c14 *"},
        {"2^-x/y", "(2^(-x))/y", "x # c13 F * C y /"},
        {"-x^-y", "-(x^(-y))", "y # x F * C #"},
        {"x^-y+1", "(x^(-y))+1", "y # x F * C 1 +"},
        {"x^-sin(y)", "x^(-sin(y))", "y B # x F * C"},
        {"x^-y^p", "(x^(-y))^p", "p y # x F * C F * C"},
        {"x**-y", "x^(-y)", "y # x F * C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PostfixOf(c.text), c.postfix) << "text: " << c.text;
        EXPECT_EQ(PostfixOf(c.text), PostfixOf(c.bracketed)) << "text: " << c.text;
    }
}

TEST(NegatedExponentTest, OneMinusOnlyAndAnOperandAfterIt) {
    for (const char* text : {"x^--2", "x^-", "x^-*y", "x^-+y", "(x^-)"}) {
        TFunctionParserBytes_64 parser;
        EXPECT_EQ(MessageOf([&] { parser.Parse(text, "xy", "pqrstuv"); }),
                  "There is a sintax fault in the formula.")
            << text;
    }
}

}  // namespace
}  // namespace vantorel
