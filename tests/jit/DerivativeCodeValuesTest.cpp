#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "DerivativeFormula.h"
#include "PostfixBuilder.h"
#include "ReferenceCheck.h"
#include "ReferenceEvaluator.h"

namespace vantorel::testing {
namespace {

// Agreement with the reference required where an argument is exact, in
// units of 2^-53 times the reference's error scale.
constexpr long double kToleranceUnits = 16;

ByteArray Apply(const char* function) { return Join({kX, Tokens(function)}); }

// One worked example. With SecondOrder false only the first four inputs are passed on, and Second
// must be 0 because FirstOrder reports 0 there.
struct TemplateExample {
    const char* Name;
    ByteArray Postfix;
    std::array<double, 6> Input;  // x, y, seeds, second seeds
    bool SecondOrder;
    double Value, First, Second;
};

// Expected values follow the chain rule with x' = 0.7 and x'' = 0.3: f' x' for the first
// derivative, f'' x'^2 + f' x'' for the second, where 0.49 is 0.7 squared. Arctanh at -2 and 2
// gives -1e100 and 1e100 with both derivatives 0, and abs at 0 takes the slope 1.
TEST(DerivativeCodeValues, TemplateExamples) {
    const double tan1 = std::tan(1.0);
    // Differentiating x = q y gives q' = (x' - q y') / y, here (0.7 + 0.24) / 5 = 0.188, and q'' =
    // (x'' - 2 q' y' - q y'') / y, here (0.3 + 0.1504 - 0.54) / 5 = -0.01792.
    const double q = 0.6, q1 = (0.7 - q * -0.4) / 5;
    const TemplateExample examples[] = {
        {"sin, first order", Apply("B"), {0.5, 0, 0.7, 0, 0, 0}, false,
         std::sin(0.5), 0.7 * std::cos(0.5), 0},
        {"tan", Apply("G"), {1, 0, 0.7, 0, 0.3, 0}, true,
         tan1, 0.7 * (1 + tan1 * tan1), 0.49 * 2 * tan1 * (1 + tan1 * tan1) + 0.3 * (1 + tan1 * tan1)},
        {"arctanh(-2)", Apply("Q"), {-2, 0, 0.7, 0, 0.3, 0}, true, -1e100, 0, 0},
        {"arctanh(2)", Apply("Q"), {2, 0, 0.7, 0, 0.3, 0}, true, 1e100, 0, 0},
        {"arctanh(0.5)", Apply("Q"), {0.5, 0, 0.7, 0, 0.3, 0}, true,
         std::atanh(0.5), 0.7 / 0.75, 0.49 * 1 / (0.75 * 0.75) + 0.3 / 0.75},
        {"abs(-1)", Apply("N"), {-1, 0, 0.7, 0, 0.3, 0}, true, 1, -0.7, -0.3},
        {"abs(0)", Apply("N"), {0, 0, 0.7, 0, 0.3, 0}, true, 0, 0.7, 0.3},
        {"quotient", Join({kX, kY, Tokens("/")}), {3, 5, 0.7, -0.4, 0.3, 0.9}, true,
         q, q1, (0.3 - 2 * q1 * -0.4 - q * 0.9) / 5},
    };
    for (const TemplateExample& example : examples) {
        DerivativeFormula formula(example.Postfix, MakeTable());
        const auto& in = example.Input;
        const DerivativeResult got = example.SecondOrder
                                         ? formula.SecondOrder(in)
                                         : formula.FirstOrder({in[0], in[1], in[2], in[3]});
        // The tolerance is relative, about nine units of 2^-53. An expected 0 leaves no room at
        // all, so the value of abs(0) and the derivatives of the saturated arctanh must come out
        // exactly.
        EXPECT_NEAR(got.Value, example.Value, 1e-15 * std::fabs(example.Value)) << example.Name;
        EXPECT_NEAR(got.First, example.First, 1e-15 * std::fabs(example.First)) << example.Name;
        EXPECT_NEAR(got.Second, example.Second, 1e-15 * std::fabs(example.Second)) << example.Name;
    }
}

// Each function on arguments that take each of its branches (regular path,
// fallbacks on either side, the edges themselves, saturation), below a value
// it must leave alone: 1 - f(x) comes out right only if the template left
// exactly one value where its operand was, and the register stack must be
// empty after the call.
struct BranchCase {
    char Token;
    std::vector<double> Arguments;
};

const BranchCase kBranches[] = {
    {'#', {1.5}},
    {'A', {0.5, -7, 1e300, -0x1p63}},
    {'B', {0.5, -7, 1e300, -0x1p63}},
    {'C', {1, 200, -200}},
    {'D', {-3}},
    {'E', {4, 0, -1}},
    {'F', {2, 0, -1}},
    {'G', {1, -2, 0x1p63, -1e20}},
    {'H', {1, 200, -200}},
    {'I', {1, 200, -200}},
    {'J', {1, 200, -200}},
    {'K', {0.5, -0.5, 1, -1, 2, -2}},
    {'L', {0.5, -0.5, 1, -1, 2, -2}},
    {'M', {-1}},
    {'N', {-1, 0, 1}},
    {'O', {1, -1, 0, 1e300, -0x1p63}},
    {'P', {2, 1, 0.5}},
    {'Q', {0.5, -0.5, 1, -1, 2, -2}},
    {'R', {-1, 0, 1}},
};

// Judges each component by its own error scale. The second derivative is compared on request only,
// because a first-order result holds a constant 0 there while the reference was computed with
// second seeds.
void ExpectReference(const DerivativeResult& got, const ReferenceResult& reference, bool secondOrder,
                     const std::string& what) {
    const ReferenceValue& r = reference.Result;
    EXPECT_TRUE(AgreesWithReference(got.Value, r.Value, r.ErrorScale, kToleranceUnits))
        << what << ": value " << got.Value << ", reference " << static_cast<double>(r.Value);
    EXPECT_TRUE(AgreesWithReference(got.First, r.First, r.FirstErrorScale, kToleranceUnits))
        << what << ": first derivative " << got.First << ", reference " << static_cast<double>(r.First);
    if (secondOrder) {
        EXPECT_TRUE(AgreesWithReference(got.Second, r.Second, r.SecondErrorScale, kToleranceUnits))
            << what << ": second derivative " << got.Second << ", reference "
            << static_cast<double>(r.Second);
    }
}

TEST(DerivativeCodeValues, EveryBranchOfEveryFunctionLeavesOneValue) {
    const std::vector<double> table = MakeTable();
    for (const BranchCase& branch : kBranches) {
        // The terminating zero is needed where the array is turned into a std::string for the
        // failure text.
        const char function[] = {branch.Token, 0};
        DerivativeFormula formula(Join({Tokens("1"), kX, Tokens(function), Tokens("-")}), table);
        for (const double a : branch.Arguments) {
            // One reference run serves both codes, since second seeds enter the second derivative
            // alone.
            const ReferenceInput input{{a, 0}, {0.7, 0}, {0.3, 0}};
            const ReferenceResult reference =
                EvaluateReference(formula.Postfix, formula.Table.data(), input, ReferenceCode::Derivative);
            const std::string what = std::string(function) + " at " + std::to_string(a);
            ExpectReference(formula.FirstOrder({a, 0, 0.7, 0}), reference, false, what + ", first order");
            ExpectReference(formula.SecondOrder({a, 0, 0.7, 0, 0.3, 0}), reference, true,
                            what + ", second order");
        }
    }
}

// A power y^x, coded as x, y, ln, *, exp, on every branch of its sign: a
// positive base, a negative one with an odd, an even and a fractional
// exponent, a zero base, and a saturating exponential.
TEST(DerivativeCodeValues, EveryBranchOfThePowerLeavesOneValue) {
    const std::vector<double> table = MakeTable();
    DerivativeFormula formula(Join({Tokens("1"), kX, kY, Tokens("F*C-")}), table);
    const std::array<double, 2> points[] = {{3, 2}, {3, -2}, {2, -2}, {-3, -2}, {0.5, -2}, {2, 0}, {-1, 0}, {400, 2}};
    for (const auto& [x, y] : points) {
        const ReferenceInput input{{x, y}, {0.7, -0.4}, {0.3, 0.9}};
        const ReferenceResult reference =
            EvaluateReference(formula.Postfix, formula.Table.data(), input, ReferenceCode::Derivative);
        const std::string what = std::to_string(y) + "^" + std::to_string(x);
        ExpectReference(formula.FirstOrder({x, y, 0.7, -0.4}), reference, false, what + ", first order");
        ExpectReference(formula.SecondOrder({x, y, 0.7, -0.4, 0.3, 0.9}), reference, true, what + ", second order");
    }
}

TEST(DerivativeCodeValues, EveryBranchOfEveryOperatorLeavesOneValue) {
    const std::vector<double> table = MakeTable();
    // 5 is an ordinary divisor and 0 makes '/' divide by zero; for the other operators both are
    // plain right operands. With '/' and 5 the whole formula is 1 - 0.6 = 0.4.
    const double divisors[] = {5, 0};
    for (const char* op : {"+", "-", "*", "/"}) {
        // The 1 lies beneath both operands, so the operator must consume exactly two values and
        // leave one for the final subtraction.
        DerivativeFormula formula(Join({Tokens("1"), kX, kY, Tokens(op), Tokens("-")}), table);
        for (const double b : divisors) {
            const ReferenceInput input{{3, b}, {0.7, -0.4}, {0.3, 0.9}};
            const ReferenceResult reference =
                EvaluateReference(formula.Postfix, formula.Table.data(), input, ReferenceCode::Derivative);
            const std::string what = std::string("3 ") + op + " " + std::to_string(b);
            ExpectReference(formula.FirstOrder({3, b, 0.7, -0.4}), reference, false, what + ", first order");
            ExpectReference(formula.SecondOrder({3, b, 0.7, -0.4, 0.3, 0.9}), reference, true,
                            what + ", second order");
        }
    }
}

// Comparisons are exact: seeds are copied and constants loaded unchanged, and pi rounded to double
// equals std::numbers::pi.
TEST(DerivativeCodeValues, OperandsCarryTheirSeedsOrZero) {
    // x seeds 0.7 and 0.3, y seeds -0.4 and 0.9; everything else is constant.
    struct OperandCase {
        const char* Name;
        ByteArray Postfix;
        double Value, First, Second;
    };
    const OperandCase cases[] = {
        {"x", kX, 3, 0.7, 0.3},
        {"y", kY, 5, -0.4, 0.9},
        {"parameter p", Parameter(kFirstParameterCell), 2.5, 0, 0},
        {"number", Number(kFirstNumberCell), 0.25, 0, 0},
        {"1", Tokens("1"), 1, 0, 0},
        {"pi", Tokens("p"), std::numbers::pi, 0, 0},
    };
    for (const OperandCase& c : cases) {
        DerivativeFormula formula(c.Postfix, MakeTable({0.25}, {2.5}));
        // The working cells start dirty: every operand must write its own.
        std::fill(formula.Table.begin() + formula.DerivBase + 1, formula.Table.end(), 99.0);
        const DerivativeResult first = formula.FirstOrder({3, 5, 0.7, -0.4});
        EXPECT_EQ(first.Value, c.Value) << c.Name;
        EXPECT_EQ(first.First, c.First) << c.Name;
        // The first-order code leaves the second-derivative cell at 99, so this call has to
        // overwrite it even for constants.
        const DerivativeResult second = formula.SecondOrder({3, 5, 0.7, -0.4, 0.3, 0.9});
        EXPECT_EQ(second.Value, c.Value) << c.Name;
        EXPECT_EQ(second.First, c.First) << c.Name;
        EXPECT_EQ(second.Second, c.Second) << c.Name;
    }
}

}  // namespace
}  // namespace vantorel::testing
