#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "CompiledFormula.h"
#include "DerivativeFormula.h"
#include "OperationValueCheck.h"
#include "PostfixBuilder.h"
#include "formula/Functions.h"
#include "formula/Operations.h"

namespace vantorel::testing {
namespace {

// The body of a code: what lies between table base and epilogue.
std::string Body(const ByteArray& bytes) { return Hex(ByteSpan(bytes).subspan(24, bytes.size() - 34)); }

const ByteArray kMin = {CodeOf(Operation::Min)};
const ByteArray kMax = {CodeOf(Operation::Max)};

// x and y, as the derivative codes load them: with two operands DerivBase =
// 12 and Deriv2Base = 14, so position 1 owns cells 13 (68) and 15 (78),
// position 2 cells 14 (70) and 16 (80).
const std::string kFirstXY = "DD 42 10 DD 98 68 00 00 00 DD 02 DD 42 18 DD 98 70 00 00 00 DD 42 08";
const std::string kSecondXY =
    "DD 42 10 DD 98 68 00 00 00 DD 42 20 DD 98 78 00 00 00 DD 02"
    " DD 42 18 DD 98 70 00 00 00 DD 42 28 DD 98 80 00 00 00 DD 42 08";

struct BytesCase {
    const char* Name;
    const ByteArray& Operator;
    std::string Value, FirstOrder, SecondOrder;
};

TEST(MinMaxCodeBytes, EachCodeKindKeepsTheOperandItTakesWithItsDerivatives) {
    const BytesCase cases[] = {
        {"min", kMin,
         // fxch; fcomi; jbe left; fstp st(0); jmp done; left: fstp st(1)
         "D9 C9 DB F1 76 04 DD D8 EB 02 DD D9",
         // ... b' to the cell of position 1 before the jmp
         "D9 C9 DB F1 76 10 DD D8 DD 80 70 00 00 00 DD 98 68 00 00 00 EB 02 DD D9",
         // ... b' and b'' to the cells of position 1
         "D9 C9 DB F1 76 1C DD D8 DD 80 70 00 00 00 DD 98 68 00 00 00"
         " DD 80 80 00 00 00 DD 98 78 00 00 00 EB 02 DD D9"},
        {"max", kMax,
         // fcomi; jbe left; fstp st(1); jmp done; left: fstp st(0)
         "DB F1 76 04 DD D9 EB 02 DD D8",
         "DB F1 76 10 DD D9 DD 80 70 00 00 00 DD 98 68 00 00 00 EB 02 DD D8",
         "DB F1 76 1C DD D9 DD 80 70 00 00 00 DD 98 68 00 00 00"
         " DD 80 80 00 00 00 DD 98 78 00 00 00 EB 02 DD D8"},
    };
    for (const BytesCase& c : cases) {
        const ByteArray postfix = Join({kX, kY, c.Operator});
        const CompiledFormula value(postfix, MakeTable());
        EXPECT_EQ(Body(value.Bytes()), "DD 02 DD 42 08 " + c.Value) << c.Name;
        const DerivativeFormula derivatives(postfix, MakeTable());
        ASSERT_EQ(derivatives.DerivBase, 12);
        ASSERT_EQ(derivatives.Deriv2Base, 14);
        EXPECT_EQ(Body(derivatives.FirstOrderBytes()), kFirstXY + " " + c.FirstOrder) << c.Name;
        EXPECT_EQ(Body(derivatives.SecondOrderBytes()), kSecondXY + " " + c.SecondOrder) << c.Name;
    }
}

// f(x, y) = min or max of x^2 and y, at points on either side of the switch
// and on it, with seed (sx, sy) and second seed (s2x, s2y): a = x^2 has
// a' = 2 x sx and a'' = 2 sx^2 + 2 x s2x, b = y has b' = sy and b'' = s2y.
struct ChoiceCase {
    const char* Name;
    const ByteArray& Operator;
    std::array<double, 6> Input;
    bool TakesA;
};

TEST(MinMaxCodeValues, DerivativesAreThoseOfTheOperandTheValueTakesAndAsAtTheSwitch) {
    const ChoiceCase cases[] = {
        {"min below", kMin, {0.5, 2, 0.3, 0.7, 0.2, 0.9}, true},
        {"min above", kMin, {3, 2, 0.3, 0.7, 0.2, 0.9}, false},
        {"min at the switch", kMin, {2, 4, 0.3, 0.7, 0.2, 0.9}, true},
        {"max above", kMax, {3, 2, 0.3, 0.7, 0.2, 0.9}, true},
        {"max below", kMax, {0.5, 2, 0.3, 0.7, 0.2, 0.9}, false},
        {"max at the switch", kMax, {-2, 4, 0.3, 0.7, 0.2, 0.9}, true},
    };
    for (const ChoiceCase& c : cases) {
        DerivativeFormula formula(Join({kX, Tokens("D"), kY, c.Operator}), MakeTable());
        const auto [x, y, sx, sy, s2x, s2y] = c.Input;
        const double value = c.TakesA ? x * x : y;
        const double first = c.TakesA ? 2 * x * sx : sy;
        const double second = c.TakesA ? 2 * sx * sx + 2 * x * s2x : s2y;
        const DerivativeResult firstOrder = formula.FirstOrder({x, y, sx, sy});
        EXPECT_DOUBLE_EQ(firstOrder.Value, value) << c.Name;
        EXPECT_DOUBLE_EQ(firstOrder.First, first) << c.Name;
        const DerivativeResult secondOrder = formula.SecondOrder(c.Input);
        EXPECT_DOUBLE_EQ(secondOrder.Value, value) << c.Name;
        EXPECT_DOUBLE_EQ(secondOrder.First, first) << c.Name;
        EXPECT_DOUBLE_EQ(secondOrder.Second, second) << c.Name;
        const CompiledFormula valueCode(formula.Postfix, formula.Table);
        EXPECT_EQ(valueCode({x, y}), value) << c.Name;
    }
}

// The value code follows the table's value, NaN operands included.
TEST(MinMaxCodeValues, ValueCodeFollowsTheTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double operands[] = {-1.5, 0, 2, 2, nan};
    for (const OperationInfo& function : kOperations) {
        if (!IsCall(function)) continue;
        const CompiledFormula code(Join({kX, kY, ByteArray{function.Code}}), MakeTable());
        ExpectValuesOfItsRow(code, function, operands);
    }
}

}  // namespace
}  // namespace vantorel::testing
