#include <gtest/gtest.h>

#include <string>

#include "ParserProbe.h"

namespace vantorel {
namespace {

struct PostfixCase {
    const char* Formula;
    const char* Postfix;
};

// An exponent written as a fraction p/q of whole numbers, q odd in lowest
// terms, makes the power an odd root: of |x| for an even p, with the sign
// of x (the odd power's logarithm ~) for an odd one. Every other exponent
// keeps the general power, ln * exp.
TEST(OddRootParse, AFractionOfOddDenominatorMakesAnOddRoot) {
    const PostfixCase cases[] = {
        {"x^(1/3)", "1 c13 / x ~ * C"},
        {"x^(2/3)", "c13 c14 / x N F * C"},
        {"x^(-1/5)", "1 # c13 / x ~ * C"},
        {"x^(-2/3)", "c13 # c14 / x N F * C"},
        {"x^-(1/3)", "1 c13 / # x ~ * C"},
        {"x^((1)/(3))", "1 c13 / x ~ * C"},
        {"x^(1/(-3))", "1 c13 # / x ~ * C"},
        {"x^(2/6)", "c13 c14 / x ~ * C"},
        {"x^(6/9)", "c13 c14 / x N F * C"},
        {"(x+y)^(1/3)", "1 c13 / x y + ~ * C"},
        {"sin(x)^(3/5)+y", "c13 c14 / x B ~ * C y +"},
        {"x^(1/3)^(1/3)", "1 c14 / 1 c13 / x ~ * C ~ * C"},
        // Whole after all, or of an even denominator: the general power.
        {"x^(6/3)", "c13 c14 / x F * C"},
        {"x^(1/2)", "1 c13 / x F * C"},
        {"x^(3/6)", "c13 c14 / x F * C"},
        {"x^(1/0)", "1 c13 / x F * C"},
        // Not a fraction of whole numbers as written.
        {"x^(1.5/3)", "c13 c14 / x F * C"},
        {"x^(p/3)", "p c13 / x F * C"},
        {"x^(1/3+1)", "1 c13 / 1 + x F * C"},
        {"x^(1/3/5)", "1 c13 / c14 / x F * C"},
        {"x^0.2", "c13 x F * C"},
        {"x^1/3", "x c13 /"},
    };
    for (const PostfixCase& c : cases) EXPECT_EQ(PostfixOf(c.Formula), c.Postfix) << c.Formula;
}

TEST(OddRootParse, CbrtIsAFunctionOfItsOwn) {
    EXPECT_EQ(PostfixOf("cbrt(x)-y"), "x T y -");
    EXPECT_EQ(PostfixOf("xcbrt(y)"), "x y T *");
}

}  // namespace
}  // namespace vantorel
