#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceHelpers.h"
#include "model/FormulaSet.h"

namespace vantorel::testing {
namespace {

TEST(GetFunctions, AcceptsUpToFourPiecesAndReportsTheRejectedOnes) {
    const std::string syntax = "There is a sintax fault in the formula.";
    const struct {
        const char* text;
        std::vector<std::string> formulas;
        std::vector<std::string> messages;
    } cases[] = {
        {"x^2+y^2-1;x", {"x^2+y^2-1", "x"}, {}},
        {"x^2+y^2-1;", {"x^2+y^2-1"}, {}},
        {"x^2+y^2-1;;y", {"x^2+y^2-1", "y"}, {"Formula 2 (): Some field may be empty"}},
        {";x", {"x"}, {"Formula 1 (): Some field may be empty"}},
        {"x;y+;p x;q y;t", {"x", "p x", "q y", "t"}, {"Formula 2 (y+): " + syntax}},
        {"x;y;x+y;x-y;2x;3y", {"x", "y", "x+y", "x-y"},
         {"Formula 5 (2x): Only four formulas are drawn at once: this one is left out",
          "Formula 6 (3y): Only four formulas are drawn at once: this one is left out"}},
        {"x;y;x+y;x-y;y+", {"x", "y", "x+y", "x-y"},
         {"Formula 5 (y+): Only four formulas are drawn at once: this one is left out"}},
        {"x;y+;y;x+y;x-y;2x", {"x", "y", "x+y", "x-y"},
         {"Formula 2 (y+): " + syntax, "Formula 6 (2x): Only four formulas are drawn at once: this one is left out"}},
        {"x+;y+", {}, {"Formula 1 (x+): " + syntax, "Formula 2 (y+): " + syntax}},
        {"", {}, {}},
        {"x;foo(x)-y", {"x"}, {"Formula 2 (foo(x)-y): You mispelled a function or variable"}},
        {"x=y=1;y=x", {"y=x"}, {"Formula 1 (x=y=1): A formula may hold one \"=\" at most"}},
        {"sin(x)-y\ncos(x)-y", {"sin(x)-y", " cos(x)-y"}, {}},
    };
    for (const auto& c : cases) {
        TFormulaSet formulas;
        EXPECT_EQ(formulas.GetFunctions(c.text), c.messages) << c.text;
        ASSERT_EQ(formulas.FunctionCount, static_cast<std::int32_t>(c.formulas.size())) << c.text;
        for (std::int32_t k = 1; k <= formulas.FunctionCount; ++k)
            EXPECT_EQ(formulas.FunctionText[k], c.formulas[k - 1]) << c.text;
    }
}

TEST(GetFunctions, EachFormulaGetsItsOwnEvaluator) {
    TFormulaSet formulas;
    formulas.GetFunctions("x^2+y^2-1;y+;x y;p+x");
    ASSERT_EQ(formulas.FunctionCount, 3);
    EXPECT_EQ(formulas.Evaluator(1).Value({1, 2}), 4);
    EXPECT_EQ(formulas.Evaluator(2).Value({1, 2}), 2);
    const double p[] = {10};
    formulas.Evaluator(3).SetParameters(p);
    EXPECT_EQ(formulas.Evaluator(3).Value({1, 2}), 11);
    EXPECT_TRUE(formulas.Evaluator(3).UsedLetters.test('P'));
}

TEST(GetFunctions, AnEqualsSignMakesTheDifferenceOfItsSides) {
    TFormulaSet formulas;
    formulas.GetFunctions("x^2+y^2=1;y=sin(x)");
    ASSERT_EQ(formulas.FunctionCount, 2);
    EXPECT_EQ(formulas.Evaluator(1).Value({1, 2}), 4);
    EXPECT_DOUBLE_EQ(formulas.Evaluator(2).Value({1, 2}), 2 - std::sin(1.0));
}

TEST(GetFunctions, ReplacesTheFormulasOfTheLastDraw) {
    TFormulaSet formulas;
    formulas.GetFunctions("x;y;x+y");
    for (std::int32_t k = 1; k <= 3; ++k) formulas.Evaluator(k);
    formulas.GetFunctions("y-1");
    ASSERT_EQ(formulas.FunctionCount, 1);
    EXPECT_EQ(formulas.Evaluator(1).Value({0, 3}), 2);
    EXPECT_FALSE(formulas.Loaded(2));
    EXPECT_FALSE(formulas.Loaded(3));
}

}  // namespace
}  // namespace vantorel::testing
