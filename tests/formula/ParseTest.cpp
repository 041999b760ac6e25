#include <gtest/gtest.h>

#include "ParserProbe.h"
#include "formula/PostfixText.h"

namespace vantorel {
namespace {

TEST(ParseTest, WritesPostfixCode) {
    // Constants show as c and their cell; seven parameters fill cells 6 to 12, so the first
    // constant is c13. Small whole powers become products: x^3 is "x D x *". Other powers take the
    // form "y x F * C", with the exponent first. Powers group from the right, so in x^y^2 the y is
    // squared first, and a leading minus applies after the power.
    const struct {
        const char* text;
        const char* postfix;
    } cases[] = {
        {"x^2+y^2-1", "x D y D + 1 -"},
        {"2sin(x)", "c13 x B *"},
        {"x^y", "y x F * C"},
        {"-x^3", "x D x * #"},
        {"x/y/3", "x y / c13 /"},
        {"x-y+p", "x y - p +"},
        {"-x^y", "y x F * C #"},
        {"x^y^2", "y D x F * C"},
        {"x^y^t", "t y x F * C F * C"},
        {"pi*x", "pi x *"},
        {"-(x+y)*2", "x y + # c13 *"},
        {"sin(cos(x))", "x A B"},
        {"x^(-2)", "1 x D /"},
        {"x^0", "1"},
        {"2^x", "x c13 F * C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PostfixOf(c.text), c.postfix) << "text: " << c.text;
    }
}

TEST(ParseTest, TableLayoutDepthAndCells) {
    TFunctionParserBytes_64 parser;
    parser.Parse("x^2+y^2-1", "xy", "pqrstuv");
    EXPECT_EQ(parser.MaxDepth, 2);
    EXPECT_EQ(parser.LastParamCell, 12);
    EXPECT_EQ(parser.LastCell, 14);  // the exponents keep their cells
    // The work cells start after LastCell, two for each level of depth: 14 + 2 = 16 ends the first
    // half, and 15 + 2 * 2 = 19 is the table's size.
    EXPECT_EQ(parser.MidWorkCell, 16);
    EXPECT_EQ(parser.ConstTable.size(), 19u);
    const double guards[] = {-230, 1e100, -1e100, 1e-100, -1e-100, 230};
    for (int cell = 0; cell < 6; ++cell) EXPECT_EQ(parser.ConstTable[cell], guards[cell]);
    for (int cell = 6; cell <= 12; ++cell) EXPECT_EQ(parser.ConstTable[cell], 0.0);

    parser.Parse("x", "xy", "pqrstuv");
    EXPECT_EQ(parser.MaxDepth, 1);
    // The second parse must resize the table for a depth of 1, so it has LastCell + 1 + 2 cells.
    EXPECT_EQ(parser.ConstTable.size(), static_cast<std::size_t>(parser.LastCell + 3));

    parser.Parse("2x+2y", "xy", "pqrstuv");
    // Equal numbers are not merged; each 2 gets a cell of its own.
    EXPECT_EQ(PostfixText(parser), "c13 x * c14 y * +");
}

TEST(ParseTest, DepthCountsTheDeepestStack) {
    const struct {
        const char* text;
        // The nested sum holds all five values before its first addition, whereas x+y+p+q adds as
        // it goes and never holds more than two.
        int depth;
    } cases[] = {{"x", 1}, {"x+y", 2}, {"x+(y+(p+(q+r)))", 5}, {"x+y+p+q", 2}, {"sin(x)", 1}};
    for (const auto& c : cases) {
        TFunctionParserBytes_64 parser;
        parser.Parse(c.text, "xy", "pqrstuv");
        EXPECT_EQ(parser.MaxDepth, c.depth) << c.text;
    }
}

TEST(ParseTest, LettersAreChecked) {
    TFunctionParserBytes_64 parser;
    EXPECT_EQ(MessageOf([&] { parser.Parse("x", "xy", "xq"); }), "Bad parameter set");
    EXPECT_EQ(MessageOf([&] { parser.Parse("x", "xy", "pa"); }), "Bad parameter set");
    EXPECT_EQ(MessageOf([&] { parser.Parse("x", "ab", "pq"); }),
              "The allowed variables must be in the range 'p' to 'z'.");
    // The variable check comes first, before the text is read.
    EXPECT_EQ(MessageOf([&] { parser.Parse("", "ab", "xq"); }),
              "The allowed variables must be in the range 'p' to 'z'.");
    // Letter case does not matter in the sets, and the parameter set may be empty.
    parser.Parse("w+z", "WZ", "");
    EXPECT_EQ(PostfixText(parser), "w z +");
    parser.Parse("pi/2", "", "");
    // Without parameters the cells end at 5, so the constant 2 lands in c6; pi is known without
    // being listed.
    EXPECT_EQ(parser.LastParamCell, 5);
    EXPECT_EQ(PostfixText(parser), "pi c6 /");
}

TEST(ParseTest, SyntaxFaults) {
    for (const char* text : {"x+*y", "x+", "()", "sin()", "2.x", "x()", "x^--2", "2*-3", "x**"}) {
        TFunctionParserBytes_64 parser;
        EXPECT_EQ(MessageOf([&] { parser.Parse(text, "xy", "pqrstuv"); }),
                  "There is a sintax fault in the formula.")
            << text;
    }
}

TEST(ParseTest, EmptyFormulas) {
    TFunctionParserBytes_64 parser;
    EXPECT_EQ(MessageOf([&] { parser.Parse("", "xy", "pqrstuv"); }), "Some field may be empty");
    // Blanks and a lone plus are not empty as typed but normalise to nothing, hence a message of
    // their own.
    EXPECT_EQ(MessageOf([&] { parser.Parse("   ", "xy", "pqrstuv"); }), "Formula reduces to nothing");
    EXPECT_EQ(MessageOf([&] { parser.Parse("+", "xy", "pqrstuv"); }), "Formula reduces to nothing");
}

TEST(ParseTest, AFailedParseLeavesTheParserReusable) {
    TFunctionParserBytes_64 parser;
    EXPECT_NE(MessageOf([&] { parser.Parse("x+", "xy", "pqrstuv"); }), "");
    // After a failure the token window must not keep pointing at storage that has been emptied.
    EXPECT_EQ(parser.Tokens.Data, nullptr);
    EXPECT_TRUE(parser.TokenStore.empty());
    parser.Parse("x*y", "xy", "pqrstuv");
    EXPECT_EQ(PostfixText(parser), "x y *");
}

}  // namespace
}  // namespace vantorel
