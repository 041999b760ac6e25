#include <gtest/gtest.h>

#include "support/TraceHelpers.h"
#include "model/FormulaPieces.h"

namespace vantorel::testing {
namespace {

TEST(FormulaPieces, CutsAtEverySemicolon) {
    const struct {
        const char* text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"x^2+y^2-1;x", {"x^2+y^2-1", "x"}},
        {"x^2+y^2-1;", {"x^2+y^2-1"}},
        {"x^2+y^2-1;;y", {"x^2+y^2-1", "", "y"}},
        {";x", {"", "x"}},
        {";", {""}},
        {"", {}},
        {"x;y;", {"x", "y"}},
        {"x +\n y; 2x", {"x + y", " 2x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitFormulaText(c.text), c.pieces) << c.text;
}

TEST(FormulaPieces, ALineBreakSeparatesFormulasUnlessTheFormulaGoesOn) {
    const struct {
        const char* text;
        const char* joined;
    } cases[] = {
        {"sin(x)-y\ncos(x)-y", "sin(x)-y; cos(x)-y"},
        {"sin(x)-y\r\ncos(x)-y\rx", "sin(x)-y; cos(x)-y; x"},
        {"2\n3", "2; 3"},
        // A line that ends in an operator, a decimal comma, a relation or an opening bracket goes on.
        {"x +\ny", "x +y"},
        {"x-\ny", "x-y"},
        {"x*\ny", "x*y"},
        {"x/\ny", "x/y"},
        {"x^\n2", "x^2"},
        {"3,\n5x", "3,5x"},
        {"y =\nsin(x)", "y =sin(x)"},
        {"sin(\nx)", "sin(x)"},
        {"[x+\n{y}]", "[x+{y}]"},
        {"x^2+y^2 <\n1", "x^2+y^2 <1"},
        {"0 \xE2\x89\xA4\n x", "0 \xE2\x89\xA4 x"},
        // ";" already separates, before or after the break.
        {"x;\ny", "x;y"},
        {"x\n;y", "x;y"},
        // Blank lines and blanks at either end separate nothing more.
        {"x\n\n  \ny", "x;   y"},
        {"\n\nx", "x"},
        {"x\n\n", "x"},
        {"x  \n", "x  "},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(JoinFormulaLines(c.text), c.joined) << c.text;
}

// Where the field marks each piece: its text without the blanks around it.
TEST(FormulaPieces, EachPieceSpansItsOwnTextInTheField) {
    const struct {
        const char* text;
        std::vector<std::string> marked;
    } cases[] = {
        {"x^2+y^2=1; foo(x)=y; y=t*x", {"x^2+y^2=1", "foo(x)=y", "y=t*x"}},
        {"sin(x)-y\ncos(x)-y", {"sin(x)-y", "cos(x)-y"}},
        {"sin(x)-y\r\n  foo(x)\r\nx", {"sin(x)-y", "foo(x)", "x"}},
        {"x +\n y; 2x", {"x +\n y", "2x"}},
        // An empty piece is marked by the separator after it, or before it at the end.
        {"x;;y", {"x", ";", "y"}},
        {";x", {";", "x"}},
        {"x; ;", {"x", ";"}},
        {"  x \n\n", {"x"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const std::string text = c.text;
        std::vector<std::string> marked;
        for (const TTextSpan& span : FormulaPieceSpans(text)) marked.push_back(text.substr(span.Begin, span.End - span.Begin));
        EXPECT_EQ(marked, c.marked) << c.text;
        EXPECT_EQ(FormulaPieceSpans(text).size(), SplitFormulaText(text).size()) << c.text;
    }
}

TEST(FormulaPieces, TwoLinesAreTwoFormulas) {
    EXPECT_EQ(SplitFormulaText("sin(x)-y\ncos(x)-y"), (std::vector<std::string>{"sin(x)-y", " cos(x)-y"}));
    EXPECT_EQ(SplitFormulaText("x^2+y^2-1;\n x^2-y^2"), (std::vector<std::string>{"x^2+y^2-1", " x^2-y^2"}));
}

TEST(FormulaPieces, AMessageNamesThePieceByNumberAndText) {
    EXPECT_EQ(PieceMessage(2, " foo(x)-y", "You mispelled a function or variable"),
              "Formula 2 (foo(x)-y): You mispelled a function or variable");
    EXPECT_EQ(PieceMessage(1, "", "Some field may be empty"), "Formula 1 (): Some field may be empty");
    EXPECT_EQ(PieceMessage(3, std::string(50, 'x'), "why"), "Formula 3 (" + std::string(40, 'x') + "...): why");
    // A character of two bytes across the cut is left out whole.
    EXPECT_EQ(PieceMessage(4, std::string(39, 'x') + "\xC3\xA9" + "yyyy", "why"),
              "Formula 4 (" + std::string(39, 'x') + "...): why");
}

TEST(FormulaPieces, TrimsCharactersBelowCode33AtBothEnds) {
    const struct {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"  x;y \n", "x;y"}, {"\t\r\n", ""}, {"x  y", "x  y"}, {"!x!", "!x!"}, {"\x01x\x1f", "x"}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TrimControls(c.text), c.trimmed) << c.text;
}

}  // namespace
}  // namespace vantorel::testing
