#include <cmath>

#include <gtest/gtest.h>

#include "ParserProbe.h"
#include "formula/FunctionNames.h"
#include "formula/Lexer.h"

namespace vantorel {
namespace {

// A full function name wins over a split into a letter and a shorter name: asinh(x) is R(x), not a
// times sinh. The name xcosh is no function, so it becomes x*I(y).
TEST(TokenizeTest, SplitsIdentifiersIntoFactorsAndFunctions) {
    const struct {
        const char* text;
        const char* tokens;
    } cases[] = {
        {"xy", "x*y"},
        {"xsin(y)", "x*B(y)"},
        {"asinh(x)", "R(x)"},
        {"arcsinh(x)", "R(x)"},
        {"xcosh(y)", "x*I(y)"},
        {"pix", "pi*x"},
        {"ppi", "p*pi"},
        {"x(y)", "x*(y)"},
        {"x (y)", "x*(y)"},
        {"sqrt(x)+sqr(y)", "E(x)+D(y)"},
        {"2.x", "2x"},
        {"5.+x", "5+x"},
        {"2x^3", "2*x^3"},
        {"t u v", "t*u*v"},
    };
    for (const auto& c : cases) {
        ParserProbe probe;
        EXPECT_EQ(probe.Tokens(c.text), c.tokens) << "text: " << c.text;
    }
}

TEST(TokenizeTest, ReferencesCarryKindAndCell) {
    ParserProbe probe;
    probe.Tokens("y+v*3");
    // A reference is the mark 0xFF, a kind (1 variable, 2 parameter, 3 number) and a cell index,
    // high byte first. Parameters start at cell 6, so v, the seventh letter of "pqrstuv", has cell
    // 12 and the first number gets 13.
    const ByteArray expected = {0xFF, 1, 0, 2, '+', 0xFF, 2, 0, 12, '*', 0xFF, 3, 0, 13};
    EXPECT_EQ(ByteArray(probe.parser.Tokens.Data, probe.parser.Tokens.Data + probe.parser.Tokens.Count()),
              expected);
    EXPECT_EQ(probe.parser.ConstTable[13], 3.0);
    EXPECT_TRUE(probe.parser.UsedLetters.test('Y'));
    EXPECT_TRUE(probe.parser.UsedLetters.test('V'));
    EXPECT_EQ(probe.parser.UsedLetters.count(), 2u);
}

TEST(TokenizeTest, OneTakesNoCellAndEveryOtherNumberItsOwn) {
    for (const char* one : {"1", "1.0", "01", "1."}) {
        ParserProbe probe;
        EXPECT_EQ(probe.Tokens(one), "1") << one;
        // Cell 12 belongs to the last parameter, so an unchanged LastCell shows that no number was
        // stored.
        EXPECT_EQ(probe.parser.LastCell, 12) << one;
    }
    ParserProbe probe;
    probe.Tokens("2+2");
    EXPECT_EQ(probe.parser.LastCell, 14);
    EXPECT_EQ(probe.parser.ConstTable[13], 2.0);
    EXPECT_EQ(probe.parser.ConstTable[14], 2.0);
}

TEST(TokenizeTest, NumbersReadAsNearestDoubleWhateverTheLocale) {
    EXPECT_EQ(NumberValue("0.1"), 0.1);
    EXPECT_EQ(NumberValue("12.5"), 12.5);
    EXPECT_EQ(NumberValue("7."), 7.0);
    EXPECT_EQ(NumberValue(std::string(400, '9')), HUGE_VAL);
    EXPECT_EQ(NumberValue("0." + std::string(400, '0') + "1"), 0.0);
    EXPECT_EQ(NumberValue("1.5E-6"), 1.5e-6);
    EXPECT_EQ(NumberValue("2.5E+3"), 2500.0);
    EXPECT_EQ(NumberValue("1E400"), HUGE_VAL);
    EXPECT_EQ(NumberValue("1E-400"), 0.0);
    // Digits and exponent count together: 0.001E-330 is 1e-333 and 1000E-400 is 1e-397, both below
    // the smallest double. The twenty-digit exponents further down do not even fit a 64-bit
    // integer.
    EXPECT_EQ(NumberValue("0.001E-330"), 0.0);
    EXPECT_EQ(NumberValue("1000E-400"), 0.0);
    EXPECT_EQ(NumberValue("1E-99999999999999999999"), 0.0);
    EXPECT_EQ(NumberValue("1E99999999999999999999"), HUGE_VAL);
}

TEST(TokenizeTest, FailuresGiveTheirMessages) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {".5", "A number is miswritten."},
        {"x.5", "A number is miswritten."},
        {"1.2.3", "A number is miswritten."},
        {"int(x)", "No integrals allowed"},
        {"integral(x)", "No integrals allowed"},
        {"xint(x)", "No integrals allowed"},
        {"sin x", "You mispelled a function or variable"},
        {"g", "You mispelled a function or variable"},
        {"ax", "There is a sintax fault in the formula."},
        {"ix", "There is a sintax fault in the formula."},
    };
    for (const auto& c : cases) {
        ParserProbe probe;
        EXPECT_EQ(MessageOf([&] { probe.Tokens(c.text); }), c.message) << "text: " << c.text;
    }
}

TEST(TokenizeTest, TooManyNumbersFailInsteadOfWrappingTheCellIndex) {
    // A reference has two index bytes, so cells end at 65535, and 70001 numbers cannot all have
    // their own.
    std::string text = "0";
    for (int i = 0; i < 70000; ++i) text += "+2";
    TFunctionParserBytes_64 parser;
    EXPECT_EQ(MessageOf([&] { parser.Parse(text, "xy", "pqrstuv"); }),
              "The formula holds too many numbers.");
}

TEST(FindFunctionNameTest, FindsTheFirstEqualEntry) {
    const struct {
        const char* name;
        char code;
    } cases[] = {
        {"COS", 'A'}, {"SEN", 'B'}, {"SQR", 'D'}, {"SQRT", 'E'}, {"LOG", 'F'},
        {"TG", 'G'}, {"SH", 'H'}, {"CH", 'I'}, {"TANH", 'J'}, {"ASEN", 'K'},
        {"ARCOS", 'L'}, {"ARCTG", 'M'}, {"ABS", 'N'}, {"COT", 'O'}, {"ARGCOSH", 'P'},
        {"ARGTH", 'Q'}, {"ARGSINH", 'R'}, {"INTEGRAL", 'S'}, {"SI", '?'}, {"cos", '?'}, {"", '?'},
    };
    for (const auto& c : cases) EXPECT_EQ(FindFunctionName(c.name), c.code) << c.name;
    // If two entries shared a name but not a code, the later one would fail here, because the
    // search stops at the first.
    for (const FunctionName& entry : FunctionNames) EXPECT_EQ(FindFunctionName(entry.Name), entry.Code);
}

}  // namespace
}  // namespace vantorel
