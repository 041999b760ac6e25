#include <gtest/gtest.h>

#include "ParserProbe.h"

namespace vantorel {
namespace {

struct NormalizeCase {
    const char* name;
    const char* text;
    const char* normal;
};

class NormalizeTest : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(NormalizeTest, GivesTheCanonicalText) {
    ParserProbe probe;
    EXPECT_EQ(probe.Normalized(GetParam().text), GetParam().normal) << "text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Rules, NormalizeTest, ::testing::Values(
    NormalizeCase{"LeadingMinus", "-x", "#X"},
    NormalizeCase{"PlusInBrackets", "(+x)", "(X)"},
    NormalizeCase{"LeadingPlus", "+x-y", "X-Y"},
    NormalizeCase{"DoubleStarPower", "x**2", "X^2"},
    NormalizeCase{"SpacedDoubleStarPower", "x* *2", "X^2"},
    NormalizeCase{"SquareAndCurlyBrackets", "[x+1]{y}", "(X+1)*(Y)"},
    NormalizeCase{"NumberBeforeBracket", "2(x)", "2*(X)"},
    NormalizeCase{"BracketBeforeBracket", "(x)(y)", "(X)*(Y)"},
    NormalizeCase{"BracketBeforeNumber", "(x)2", "(X)*2"},
    NormalizeCase{"LetterBeforeBracket", "x(y)", "X(Y)"},
    NormalizeCase{"LetterBeforeNumber", "x2", "X*2"},
    NormalizeCase{"NumberBeforeLetter", "2x", "2*X"},
    NormalizeCase{"DecimalComma", "3,5", "3.5"},
    NormalizeCase{"DecimalApostrophe", "3'5", "3.5"},
    NormalizeCase{"BlankBetweenNumbers", "2 3", "2*3"},
    NormalizeCase{"TabIsABlank", "2\t3", "2*3"},
    NormalizeCase{"RootSignBeforeBracket", "\u221A(x+1)", "SQRT(X+1)"},
    NormalizeCase{"RootSignOfANumber", "2\u221A2.5x", "2*SQRT(2.5)*X"},
    NormalizeCase{"RootSignOfALetter", "\u221Ax", "SQRT(X)"},
    NormalizeCase{"RootSignOfPi", "\u221A\u03C0", "SQRT(PI)"},
    NormalizeCase{"PiSign", "2\u03C0x", "2*PI*X"},
    NormalizeCase{"PiSignBetweenLetters", "x\u03C0y", "X*PI*Y"},
    NormalizeCase{"SquareSign", "x\u00B2+y\u00B2", "X^2+Y^2"},
    NormalizeCase{"BlankBetweenLetters", "x y", "X*Y"},
    NormalizeCase{"LineBreakDropped", "x\ny", "XY"},
    NormalizeCase{"BlankBeforeArgument", "sin (x)", "SIN(X)"},
    NormalizeCase{"BackslashDivides", "a\\b", "A/B"},
    NormalizeCase{"MinusAfterTimes", "2*-3", "2*-3"},
    NormalizeCase{"NegatedBase", "(-x)^2", "(#X)^2"},
    NormalizeCase{"BlanksOnly", "   ", ""},
    NormalizeCase{"Exponent", "1.5e-6", "1.5E-6"},
    NormalizeCase{"ExponentWithPlus", "2.5E+3x", "2.5E+3*X"},
    NormalizeCase{"ExponentAfterPoint", "1.e5", "1.E5"},
    NormalizeCase{"ExponentAfterComma", "3,5e2", "3.5E2"},
    NormalizeCase{"NumberBeforeExp", "2exp(x)", "2*EXP(X)"},
    NormalizeCase{"BlankBeforeE", "2 e3", "2*E*3"},
    NormalizeCase{"EWithoutDigits", "2e-x", "2*E-X"}),
    [](const ::testing::TestParamInfo<NormalizeCase>& testCase) { return std::string(testCase.param.name); });

// The signs are read as the words; a formula without them is read as it
// always was.
TEST(NormalizeSigns, GiveTheSamePostfixAsTheWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"\u221A(x\u00B2+y\u00B2)-1", "sqrt(x^2+y^2)-1"},
        {"sin(\u03C0x)-y", "sin(pi x)-y"},
        {"\u221Ax-y\u00B2", "sqrt(x)-y^2"},
        {"x\ty-1", "x y-1"},
    };
    for (const auto& [signs, words] : cases) EXPECT_EQ(PostfixOf(signs), PostfixOf(words)) << words;
}

TEST(NormalizeFailures, GiveTheirMessages) {
    // Equal numbers of brackets are not enough: ")x(" and "x)+(y" balance in count but close
    // before they open.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "Some field may be empty"},
        {")x(", "Check the parentheses, please."},
        {"(x", "Check the parentheses, please."},
        {"x)+(y", "Check the parentheses, please."},
        {"x=y", "You have used an illegal character."},
        {"x\xE9", "You have used an illegal character."},
    };
    for (const auto& c : cases) {
        ParserProbe probe;
        EXPECT_EQ(MessageOf([&] { probe.Normalized(c.text); }), c.message) << "text: " << c.text;
    }
    ParserProbe probe;
    // The length is given because a plain literal would end at the zero byte and leave a valid
    // "x".
    EXPECT_EQ(MessageOf([&] { probe.Normalized(std::string("x\0y", 3)); }),
              "You have used an illegal character.");
}

TEST(NormalizeFailures, ClosingBracketFailsAtOnceWhateverFollows) {
    ParserProbe probe;
    // The text has two faults, and the bracket is reported because it comes before the illegal
    // character.
    EXPECT_EQ(MessageOf([&] { probe.Normalized(")="); }), "Check the parentheses, please.");
}

TEST(NormalizeFailures, DeepNestingFailsInsteadOfOverflowingTheStack) {
    ParserProbe probe;
    const std::string deep = std::string(50000, '(') + "x" + std::string(50000, ')');
    // This goes through the full parse, where a limit on nesting must turn 50000 levels into an
    // ordinary error.
    EXPECT_EQ(MessageOf([&] { probe.parser.Parse(deep, "xy", "pqrstuv"); }),
              "The brackets of the formula are nested too deeply.");
    const std::string fine = std::string(500, '(') + "x" + std::string(500, ')');
    probe.parser.Parse(fine, "xy", "pqrstuv");
    // Brackets cost no stack cells in the parsed formula: 500 pairs around x still need a depth of
    // 1.
    EXPECT_EQ(probe.parser.MaxDepth, 1);
}

}  // namespace
}  // namespace vantorel
