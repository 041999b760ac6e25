#include <gtest/gtest.h>

#include "ParserProbe.h"
#include "formula/PostfixText.h"

namespace vantorel {
namespace {

// In the postfix code min is `<` and max `>`, binary operators; a call of
// more arguments chains them left to right, and one argument is its value.
TEST(MinMaxTest, CallsBecomeChainsOfBinaryOperators) {
    const struct {
        const char* text;
        const char* postfix;
    } cases[] = {
        {"min(x,y)", "x y <"},
        {"max(x,y)", "x y >"},
        {"MAX(x, y)", "x y >"},
        {"max(x,y,1)", "x y > 1 >"},
        {"min(x,y,p,q)", "x y < p < q <"},
        {"min(x)", "x"},
        {"max(x^2,-y)", "x D y # >"},
        {"min(-x,+y)", "x # y <"},
        {"max(|x|,|y|)-1", "x N y N > 1 -"},
        {"2min(x,y)", "c13 x y < *"},
        {"xmax(x,y)", "x x y > *"},
        {"max(min(x,y),p)", "x y < p >"},
        {"min(x+y,x*y)", "x y + x y * <"},
        {"sin(max(x,y))", "x y > B"},
        {"min(x,y)^2", "x y < D"},
        {"max(x,y)^-y", "y # x y > F * C"},
        {"min(1,5)", "1 c13 <"},
        {"min(1.5,2)", "c13 c14 <"},
        {"min((x),(y))", "x y <"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PostfixOf(c.text), c.postfix) << "text: " << c.text;
    }
}

// Commas separate the arguments of min and max only; elsewhere, even in a
// bracket inside a call, a comma is a decimal point.
TEST(MinMaxTest, CommaIsADecimalPointOutsideTheArguments) {
    const struct {
        const char* text;
        const char* normal;
    } cases[] = {
        {"min(x,y)", "MIN(X,Y)"},
        {"3,5x", "3.5*X"},
        {"max(x,(2,5))", "MAX(X,(2.5))"},
        {"min(x,|y|,2)", "MIN(X,ABS(Y),2)"},
        {"min(x,-y)", "MIN(X,#Y)"},
        {"sin(x,5)", "SIN(X.5)"},
    };
    for (const auto& c : cases) {
        ParserProbe probe;
        EXPECT_EQ(probe.Normalized(c.text), c.normal) << "text: " << c.text;
    }
}

TEST(MinMaxTest, MisplacedArgumentsGiveTheirMessages) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"min()", "There is a sintax fault in the formula."},
        {"min(x,)", "There is a sintax fault in the formula."},
        {"min(,x)", "There is a sintax fault in the formula."},
        {"max(x,,y)", "There is a sintax fault in the formula."},
        {"max(x+,y)", "There is a sintax fault in the formula."},
        {"min x", "You mispelled a function or variable"},
        {"min((x,y))", "A number is miswritten."},
        {"x,y", "A number is miswritten."},
    };
    for (const auto& c : cases) {
        TFunctionParserBytes_64 parser;
        EXPECT_EQ(MessageOf([&] { parser.Parse(c.text, "xy", "pqrstuv"); }), c.message) << "text: " << c.text;
    }
}

}  // namespace
}  // namespace vantorel
