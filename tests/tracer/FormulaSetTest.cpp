#include <gtest/gtest.h>

#include "TraceHelpers.h"
#include "tracer/FormulaSet.h"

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
        {"x^2+y^2-1;;y", {"x^2+y^2-1", "y"}, {"Some field may be empty"}},
        {";x", {"x"}, {"Some field may be empty"}},
        {"x;y+;p x;q y;t", {"x", "p x", "q y", "t"}, {syntax}},
        {"x;y;x+y;x-y;2x;3y", {"x", "y", "x+y", "x-y"}, {}},
        {"x;y;x+y;x-y;y+", {"x", "y", "x+y", "x-y"}, {}},
        {"x+;y+", {}, {syntax, syntax}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        TFormulaSet formulas;
        EXPECT_EQ(formulas.GetFunctions(c.text), c.messages) << c.text;
        ASSERT_EQ(formulas.FunctionCount, static_cast<std::int32_t>(c.formulas.size())) << c.text;
        for (std::int32_t k = 1; k <= formulas.FunctionCount; ++k)
            EXPECT_EQ(formulas.FunctionText[k], c.formulas[k - 1]) << c.text;
    }
}

// At (1, 2) the formulas give 1 + 4 - 1 = 4, then 1 * 2 = 2 because a blank multiplies, then 10 +
// 1 = 11 with p set to 10. The rejected "y+" makes "x y" formula 2.
TEST(GetFunctions, EachFormulaGetsItsOwnEvaluator) {
    TFormulaSet formulas;
    formulas.GetFunctions("x^2+y^2-1;y+;x y;p+x");
    ASSERT_EQ(formulas.FunctionCount, 3);
    EXPECT_EQ(formulas.Evaluator(1).Value({1, 2}), 4);
    EXPECT_EQ(formulas.Evaluator(2).Value({1, 2}), 2);
    const double p[] = {10};
    formulas.Evaluator(3).SetParameters(p);
    EXPECT_EQ(formulas.Evaluator(3).Value({1, 2}), 11);
    // Letters are recorded in upper case, although the formula spells p in lower case.
    EXPECT_TRUE(formulas.Evaluator(3).UsedLetters.test('P'));
}

TEST(GetFunctions, ReplacesTheFormulasOfTheLastDraw) {
    TFormulaSet formulas;
    formulas.GetFunctions("x;y;x+y");
    formulas.GetFunctions("y-1");
    ASSERT_EQ(formulas.FunctionCount, 1);
    EXPECT_EQ(formulas.Evaluator(1).Value({0, 3}), 2);
    // The array counts from 0, so entries 1 and 2 belonged to formulas 2 and 3 of the longer text
    // and must not outlive it.
    EXPECT_EQ(formulas.Evaluators[1], nullptr);
    EXPECT_EQ(formulas.Evaluators[2], nullptr);
}

}  // namespace
}  // namespace vantorel::testing
