#include <gtest/gtest.h>

#include "ParserProbe.h"
#include "formula/PostfixText.h"
#include "formula/PowerExpansion.h"

namespace vantorel {
namespace {

TEST(PowerExpansionTest, RewritesIntegerPowers) {
    const struct {
        const char* text;
        const char* tokens;
    } cases[] = {
        {"x^2", "(D(x))"},
        {"2x^3", "2*(D(x)*x)"},
        {"-x^2", "#(D(x))"},
        {"sin(x)^2", "(D(B(x)))"},
        {"2*sin(x)^2", "2*(D(B(x)))"},
        {"(x+1)^2", "(D((x+1)))"},
        {"x^0", "(1)"},
        {"x^(-2)", "(1/(D(x)))"},
        {"x^(3)", "(D(x)*x)"},
        {"x^((3))", "(D(x)*x)"},
        {"x^2.0", "(D(x))"},
        {"x^1+y", "(x)+y"},
        {"x^6", "(D(D(x)*x))"},
        {"x^63", "(D(D(D(D(D(x)*x)*x)*x)*x)*x)"},
        {"x^2^3", "(D((D(x)))*(D(x)))"},
        {"x^y^2", "x^(D(y))"},
        // A power written shorter than its base leaves as many bytes after
        // it unexamined as the base's last reference reached past it.
        {"x^0^2", "(1)^2"},
        {"2^0^3", "(1)^3"},
        {"y^2^0^2", "(1)^2"},
        {"x^0*y^2", "(1)*(D(y))"},
        {"(x+y)^0+x^2+y^2", "(1)+x^2+(D(y))"},
        // Left to the general power code:
        {"x^2.5", "x^2.5"},
        {"x^p", "x^p"},
        {"x^(1+1)", "x^(1+1)"},
        {"x^(2*3)", "x^(2*3)"},
        {"y+x^1", "y+x^1"},
        {"x^2147483648", "x^2.14748e+09"},
    };
    for (const auto& c : cases) {
        ParserProbe probe;
        EXPECT_EQ(probe.Tokens(c.text, true), c.tokens) << "text: " << c.text;
    }
}

TEST(PowerExpansionTest, PowerTokensTable) {
    const ByteArray x = {'x'};
    const struct {
        std::int32_t n;
        const char* tokens;
    } cases[] = {
        {0, "(1)"}, {1, "(x)"}, {2, "(D(x))"}, {3, "(D(x)*x)"}, {4, "(D(D(x)))"},
        {5, "(D(D(x))*x)"}, {6, "(D(D(x)*x))"}, {-1, "(1/(x))"}, {-2, "(1/(D(x)))"},
    };
    for (const auto& c : cases) {
        const ByteArray tokens = PowerTokens(x, c.n);
        EXPECT_EQ(std::string(tokens.begin(), tokens.end()), c.tokens) << c.n;
    }
    // The most negative exponent has no positive counterpart in 32 bits.
    const ByteArray extreme = PowerTokens(x, INT32_MIN);
    EXPECT_EQ(std::count(extreme.begin(), extreme.end(), 'D'), 31);
}

TEST(PowerExpansionTest, ExponentCellsStayAllocated) {
    TFunctionParserBytes_64 parser;
    parser.Parse("x^2+2", "xy", "pqrstuv");
    EXPECT_EQ(parser.LastCell, 14);
    EXPECT_EQ(PostfixText(parser), "x D c14 +");
}

// A number reference whose index bytes equal "^" or 0xFF must be stepped
// over whole, or its bytes are taken for operators and brackets.
TEST(PowerExpansionTest, ReferenceBytesAreNeverTakenForOperators) {
    const auto numbers = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "3+";
        return text;
    };
    TFunctionParserBytes_64 parser;
    // Cell 24113 = 0x5E31 reads as "^" followed by "1", a power the scan
    // would otherwise expand.
    parser.Parse(numbers(24100) + "5*x", "xy", "pqrstuv");
    std::string postfix = PostfixText(parser);
    EXPECT_TRUE(postfix.ends_with("c24112 + c24113 x * +")) << postfix.substr(postfix.size() - 40);

    // Cell 255 ends in 0xFF, which a backward scan would take for the start
    // of a reference and so swallow the brackets before the base.
    parser.Parse(numbers(242) + "7*((x))^2", "xy", "pqrstuv");
    postfix = PostfixText(parser);
    EXPECT_TRUE(postfix.ends_with("c254 + c255 x D * +")) << postfix.substr(postfix.size() - 40);

    // Where a power shorter than its base leaves bytes unexamined, the scan
    // meets the 0xFF of cell 255 on its own, takes it for the start of a
    // reference and passes the "^" after it: 5^2 stays a general power.
    parser.Parse(numbers(241) + "sin(x)^0*5^2", "xy", "pqrstuv");
    postfix = PostfixText(parser);
    EXPECT_TRUE(postfix.ends_with("c253 + 1 c256 c255 F * C * +")) << postfix.substr(postfix.size() - 40);
    // There the "^" and "1" of cell 24113 are no power either, which would
    // cut the reference in two.
    parser.Parse(numbers(24099) + "sin(x)^0*5+x", "xy", "pqrstuv");
    postfix = PostfixText(parser);
    EXPECT_TRUE(postfix.ends_with("c24111 + 1 c24113 * + x +")) << postfix.substr(postfix.size() - 40);
}

TEST(PowerExpansionTest, LongChainsFailQuicklyWithAMessage) {
    std::string chain = "x";
    for (int i = 0; i < 40; ++i) chain += "^63";
    TFunctionParserBytes_64 parser;
    EXPECT_EQ(MessageOf([&] { parser.Parse(chain, "xy", "pqrstuv"); }),
              "The powers of the formula expand to a formula too long.");

    std::string squares = "x";
    for (int i = 0; i < 4000; ++i) squares += "^2";
    EXPECT_NE(MessageOf([&] { parser.Parse(squares, "xy", "pqrstuv"); }), "");

    // The parser is whole again afterwards.
    parser.Parse("x^3", "xy", "pqrstuv");
    EXPECT_EQ(PostfixText(parser), "x D x *");
}

}  // namespace
}  // namespace vantorel
