#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ParserProbe.h"
#include "formula/PostfixText.h"

namespace vantorel {
namespace {

// The longest formula text the window takes.
constexpr std::size_t kLongest = std::size_t{64} << 10;

std::string Repeated(const std::string& piece, const std::string& joint, const std::string& start = "") {
    std::string text = start;
    while (text.size() + joint.size() + piece.size() <= kLongest) text += (text.empty() ? "" : joint) + piece;
    return text;
}

// The shapes whose integer powers, bracket groups and chains made the parse
// take time growing with the square of the text: a 64 KB formula of each
// parses in milliseconds, and this test runs under a ctest timeout of ten
// seconds where the chain of squares alone once took sixteen.
TEST(LongFormula, TheLongestFormulasOfEveryShapeParse) {
    TFunctionParserBytes_64 parser;

    // 32,767 squarings nest their brackets beyond what may be nested.
    EXPECT_EQ(MessageOf([&] { parser.Parse(Repeated("^2", "", "x"), "xy", "pqrstuv"); }),
              "The brackets of the formula are nested too deeply.");

    // 16,383 squares, each its own squaring.
    const std::string squares = Repeated("x^2", "+");
    parser.Parse(squares, "xy", "pqrstuv");
    const std::string postfix = PostfixText(parser);
    const auto terms = static_cast<std::size_t>(std::count(squares.begin(), squares.end(), '+')) + 1;
    EXPECT_EQ(static_cast<std::size_t>(std::count(postfix.begin(), postfix.end(), 'D')), terms);
    EXPECT_TRUE(postfix.starts_with("x D x D + x D +")) << postfix.substr(0, 40);
    EXPECT_EQ(parser.MaxDepth, 2);

    // 1,000 powers in a chain, repeated: (x^y)^y..., each y stacked before
    // x and each power coded ln * exp.
    std::string chain = "x";
    std::string exponents;
    for (int k = 0; k < 1000; ++k) {
        chain += "^y";
        exponents += "y ";
    }
    parser.Parse(Repeated(chain, "+"), "xy", "pqrstuv");
    EXPECT_EQ(parser.MaxDepth, 1 + 1001);
    EXPECT_TRUE(PostfixText(parser).starts_with(exponents + "x F * C F * C"));

    // Exponents nested 500 deep: x^(x^(...x^2)), the innermost a squaring.
    std::string nested;
    for (int k = 0; k < 500; ++k) nested += "x^(";
    nested += "2" + std::string(500, ')');
    parser.Parse(Repeated(nested, "+"), "xy", "pqrstuv");
    EXPECT_TRUE(PostfixText(parser).starts_with("x D x F * C x F * C")) << PostfixText(parser).substr(0, 40);
}

}  // namespace
}  // namespace vantorel
