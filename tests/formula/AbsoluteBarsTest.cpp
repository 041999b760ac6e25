#include <gtest/gtest.h>

#include "ParserProbe.h"
#include "formula/ParserMessages.h"
#include "formula/PostfixText.h"

namespace vantorel {
namespace {

// A bar after an operand or a closing bracket closes the bar opened last,
// if that is the innermost bracket still open; any other bar opens one.
TEST(AbsoluteBarsTest, NestAsBracketsDo) {
    const struct {
        const char* text;
        const char* normal;
        const char* spelledOut;
    } cases[] = {
        {"|x|", "ABS(X)", "abs(x)"},
        {"||x|-1|", "ABS(ABS(X)-1)", "abs(abs(x)-1)"},
        {"|x|*|y|", "ABS(X)*ABS(Y)", "abs(x)*abs(y)"},
        {"|x||y|", "ABS(X)*ABS(Y)", "abs(x)*abs(y)"},
        {"|x-|y||", "ABS(X-ABS(Y))", "abs(x-abs(y))"},
        {"|-x|", "ABS(#X)", "abs(-x)"},
        {"-|x|", "#ABS(X)", "-abs(x)"},
        {"2|x|", "2*ABS(X)", "2*abs(x)"},
        {"x|y|", "X*ABS(Y)", "x*abs(y)"},
        {"|x|y", "ABS(X)*Y", "abs(x)*y"},
        {"|x|^2", "ABS(X)^2", "abs(x)^2"},
        {"x^-|y|", "X^#ABS(Y)", "x^(-abs(y))"},
        {"(|x|)", "(ABS(X))", "(abs(x))"},
        {"|(x)|", "ABS((X))", "abs((x))"},
        {"|sin(x)|", "ABS(SIN(X))", "abs(sin(x))"},
        {"| x - 1 |", "ABS(X-1)", "abs(x-1)"},
        {"|x|+|y|-1", "ABS(X)+ABS(Y)-1", "abs(x)+abs(y)-1"},
    };
    for (const auto& c : cases) {
        ParserProbe probe;
        EXPECT_EQ(probe.Normalized(c.text), c.normal) << "text: " << c.text;
        EXPECT_EQ(PostfixOf(c.text), PostfixOf(c.spelledOut)) << "text: " << c.text;
    }
}

TEST(AbsoluteBarsTest, ABarWithoutPartnerIsNamed) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"|x", kCheckBars},
        {"x|", kCheckBars},
        {"|x|y|", kCheckBars},
        {"(|x)|", kCheckBars},
        {"|(x|)", kCheckBars},
        {"||x|", kCheckBars},
        {"(|x|", kCheckParentheses},
        {"|x|)", kCheckParentheses},
        {"|", kCheckBars},
        {"||", kCheckBars},
    };
    for (const auto& c : cases) {
        ParserProbe probe;
        EXPECT_EQ(MessageOf([&] { probe.Normalized(c.text); }), c.message) << "text: " << c.text;
    }
}

}  // namespace
}  // namespace vantorel
