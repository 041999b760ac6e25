#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceHelpers.h"
#include "model/FormulaSet.h"

namespace vantorel::testing {
namespace {

// Formula k is the k-th piece: "" for a place whose piece is rejected.
TEST(GetFunctions, EachPieceKeepsItsPlaceAndTheRejectedOnesAreReported) {
    const std::string syntax = "There is a sintax fault in the formula.";
    const struct {
        const char* text;
        std::vector<std::string> formulas;
        std::vector<TPieceFault> faults;
    } cases[] = {
        {"x^2+y^2-1;x", {"x^2+y^2-1", "x"}, {}},
        {"x^2+y^2-1;", {"x^2+y^2-1"}, {}},
        {"x^2+y^2-1;;y", {"x^2+y^2-1", "", "y"}, {{2, "Formula 2 (): Some field may be empty"}}},
        {";x", {"", "x"}, {{1, "Formula 1 (): Some field may be empty"}}},
        {"x;y+;p x;q y;t", {"x", "", "p x", "q y"},
         {{2, "Formula 2 (y+): " + syntax},
          {5, "Formula 5 (t): Only four formulas are drawn at once: this one is left out"}}},
        {"x;y;x+y;x-y;2x;3y", {"x", "y", "x+y", "x-y"},
         {{5, "Formula 5 (2x): Only four formulas are drawn at once: this one is left out"},
          {6, "Formula 6 (3y): Only four formulas are drawn at once: this one is left out"}}},
        {"x+;y+", {"", ""}, {{1, "Formula 1 (x+): " + syntax}, {2, "Formula 2 (y+): " + syntax}}},
        {"", {}, {}},
        {"x^2+y^2=1; foo(x)=y; y=t*x", {"x^2+y^2=1", "", " y=t*x"},
         {{2, "Formula 2 (foo(x)=y): You mispelled a function or variable"}}},
        {"x=y=1;y=x", {"", "y=x"}, {{1, "Formula 1 (x=y=1): A formula may hold one \"=\" at most"}}},
        {"sin(x)-y\ncos(x)-y", {"sin(x)-y", " cos(x)-y"}, {}},
    };
    for (const auto& c : cases) {
        TFormulaSet formulas;
        EXPECT_EQ(formulas.GetFunctions(c.text), c.faults) << c.text;
        ASSERT_EQ(formulas.FunctionCount, static_cast<std::int32_t>(c.formulas.size())) << c.text;
        for (std::int32_t k = 1; k <= formulas.FunctionCount; ++k) {
            const std::string& expected = c.formulas[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(formulas.Accepted(k), !expected.empty()) << c.text << " formula " << k;
            if (formulas.Accepted(k)) {
                EXPECT_EQ(formulas.FunctionText[k], expected) << c.text;
            }
        }
    }
}

TEST(GetFunctions, EachFormulaGetsItsOwnEvaluator) {
    TFormulaSet formulas;
    formulas.GetFunctions("x^2+y^2-1;y+;x y;p+x");
    ASSERT_EQ(formulas.FunctionCount, 4);
    EXPECT_EQ(formulas.Evaluator(1).Value({1, 2}), 4);
    EXPECT_FALSE(formulas.Accepted(2));
    EXPECT_EQ(formulas.Evaluator(3).Value({1, 2}), 2);
    const double p[] = {10};
    formulas.Evaluator(4).SetParameters(p);
    EXPECT_EQ(formulas.Evaluator(4).Value({1, 2}), 11);
    EXPECT_TRUE(formulas.Evaluator(4).UsedLetters.test('P'));
}

// The text the trace jobs compile gives the same formulas in the same places.
TEST(GetFunctions, TheCompiledTextGivesTheSameFormulasInTheSamePlaces) {
    TFormulaSet formulas;
    formulas.GetFunctions("x^2+y^2=1; foo(x)=y; y=t*x");
    TFormulaSet again;
    again.GetFunctions(formulas.CompiledText());
    ASSERT_EQ(again.FunctionCount, 3);
    EXPECT_TRUE(again.Accepted(1));
    EXPECT_FALSE(again.Accepted(2));
    EXPECT_EQ(again.FunctionText[3], " y=t*x");
    formulas.GetFunctions("x;y+");
    again.GetFunctions(formulas.CompiledText());
    EXPECT_EQ(again.FunctionCount, 2);
    EXPECT_FALSE(again.Accepted(2));
}

TEST(TakeTypedText, ARejectedPieceKeepsTheFormulaOfItsPlaceUntilItParses) {
    TFormulaSet formulas;
    formulas.GetFunctions("x^2+y^2-1;y-x;x");
    const TEvaluatorBytes_64* first = &formulas.Evaluator(1);
    std::array<bool, kMaxFormulas> changed{};
    // Piece 2 breaks while it is typed; piece 3 is gone.
    const std::vector<TPieceFault> faults = formulas.TakeTypedText("x^2+y^2-1;y-x+", changed);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].Number, 2);
    EXPECT_EQ(changed, (std::array<bool, kMaxFormulas>{false, false, true, false}));
    EXPECT_EQ(&formulas.Evaluator(1), first);
    EXPECT_FALSE(formulas.Kept(1));
    ASSERT_TRUE(formulas.Kept(2));
    EXPECT_EQ(formulas.FunctionText[2], "y-x");
    EXPECT_EQ(formulas.Evaluator(2).Value({1, 3}), 2);
    EXPECT_FALSE(formulas.Accepted(3));
    // Mended, it is new; a new rejected place with no formula before draws nothing.
    changed = {};
    formulas.TakeTypedText("x^2+y^2-1;y-x+1;foo", changed);
    EXPECT_EQ(changed, (std::array<bool, kMaxFormulas>{false, true, false, false}));
    EXPECT_FALSE(formulas.Kept(2));
    EXPECT_EQ(formulas.Evaluator(2).Value({1, 3}), 3);
    EXPECT_FALSE(formulas.Accepted(3));
    // Draw It keeps nothing: a rejected piece draws nothing.
    formulas.GetFunctions("x^2+y^2-1;y-x+");
    EXPECT_FALSE(formulas.Accepted(2));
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
    EXPECT_FALSE(formulas.Accepted(2));
    EXPECT_EQ(formulas.Evaluator(1).Value({0, 3}), 2);
    EXPECT_FALSE(formulas.Loaded(2));
    EXPECT_FALSE(formulas.Loaded(3));
}

}  // namespace
}  // namespace vantorel::testing
