#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/Error.h"
#include "formula/Tokens.h"
#include "support/TraceHelpers.h"
#include "tracer/IntervalEvaluator.h"

namespace vantorel::testing {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TBoxValue EvaluateOver(const char* formula, TInterval x, TInterval y = {0, 0}) {
    const auto compiled = Compile(formula);
    TIntervalEvaluator evaluator;
    evaluator.Load(*compiled);
    return evaluator.Evaluate(x, y);
}

// A formula, a box, and the interval it takes there.
struct ValueCase {
    const char* formula;
    TInterval x, y;
    TInterval value;
};

TEST(IntervalEvaluator, TellsWhereAFormulaIsDefinedAndContinuous) {
    using enum TBoxDefined;
    const struct {
        const char* formula;
        TInterval x, y;
        TBoxDefined defined;
        bool continuous;
    } cases[] = {
        // Wholly outside the domain.
        {"sqrt(x)", {-3, -1}, {0, 0}, Nowhere, false},
        {"ln(x)", {-2, 0}, {0, 0}, Nowhere, false},
        {"arcsin(x)", {1.5, 3}, {0, 0}, Nowhere, false},
        {"arccos(x)", {-5, -1.01}, {0, 0}, Nowhere, false},
        {"arccosh(x)", {-1, 0.99}, {0, 0}, Nowhere, false},
        {"arctanh(x)", {1, 2}, {0, 0}, Nowhere, false},
        {"arctanh(x)", {-3, -1}, {0, 0}, Nowhere, false},
        {"1/x", {0, 0}, {0, 0}, Nowhere, false},
        {"cot(x)", {0, 0}, {0, 0}, Nowhere, false},
        {"x^y", {-2, -1}, {0.2, 0.8}, Nowhere, false},
        {"x^y", {0, 0}, {-2, 0}, Nowhere, false},
        // The generated code has no value from 2^63 on, a power none where
        // its exponential saturates.
        {"sin(x)+cos(y)", {1e300, 1e300}, {-1e300, 1e300}, Nowhere, false},
        {"x^y", {2, 3}, {400, 500}, Nowhere, false},
        {"sqrt(-1-x^2)", {-5, 5}, {0, 0}, Nowhere, false},
        {"ln(x)+sqrt(y)", {1, 2}, {-2, -1}, Nowhere, false},
        // Wholly inside it.
        {"sqrt(x)", {0, 4}, {0, 0}, Everywhere, true},
        {"ln(x)", {1e-300, 5}, {0, 0}, Everywhere, true},
        {"arcsin(x)", {-1, 1}, {0, 0}, Everywhere, true},
        {"arccos(x)", {-1, 0.5}, {0, 0}, Everywhere, true},
        {"arctanh(x)", {-0.99, 0.99}, {0, 0}, Everywhere, true},
        {"arccosh(x)", {1, 10}, {0, 0}, Everywhere, true},
        {"x^y", {-2, -1}, {3, 3}, Everywhere, true},
        {"x^y", {1e-3, 2}, {0.5, 2}, Everywhere, true},
        {"x^y", {-2, -1e-3}, {2, 2}, Everywhere, true},
        {"cot(x)", {0.1, 3}, {0, 0}, Everywhere, true},
        {"1/x", {0.5, 2}, {0, 0}, Everywhere, true},
        {"tan(x)", {-1.5, 1.5}, {0, 0}, Everywhere, true},
        {"tan(x)", {1.6, 4.7}, {0, 0}, Everywhere, true},
        {"sin(x)+cos(y)", {1e18, 1e18}, {-1e18, 1e18}, Everywhere, true},
        {"sqrt(x^2+y^2)-1", {-1, 1}, {-1, 1}, Everywhere, true},
        {"sqrt(1-x^2)", {-1, 1}, {0, 0}, Everywhere, true},
        {"sqrt(1-x*x)", {-1, 1}, {0, 0}, Everywhere, true},
        // Partly: a domain edge or a pole inside.
        {"sqrt(x)", {-1, 1}, {0, 0}, Somewhere, false},
        {"ln(x)", {0, 1}, {0, 0}, Somewhere, false},
        {"arcsin(x)", {0.5, 1.5}, {0, 0}, Somewhere, false},
        {"arctanh(x)", {0.5, 1}, {0, 0}, Somewhere, false},
        {"1/x", {-1, 1}, {0, 0}, Somewhere, false},
        {"1/x", {0, 1}, {0, 0}, Somewhere, false},
        {"tan(x)", {1.5, 1.6}, {0, 0}, Somewhere, false},
        {"tan(x)", {-1.6, -1.5}, {0, 0}, Somewhere, false},
        {"tan(x)", {1e17, 1e17 + 1e3}, {0, 0}, Somewhere, false},
        {"cot(x)", {-0.1, 0.1}, {0, 0}, Somewhere, false},
        {"cot(x)", {3, 3.2}, {0, 0}, Somewhere, false},
        {"x^y", {-1, 1}, {0.5, 0.5}, Somewhere, false},
        {"x^y", {-2, -1}, {2.5, 3.5}, Somewhere, false},
        {"x^y", {0, 1}, {-1, 1}, Somewhere, false},
        // Bases near 0 make the power's exponential saturate: 0 is defined,
        // those next to it are not.
        {"x^y", {0, 2}, {0.5, 2}, Somewhere, false},
        {"x^y", {-2, 2}, {2, 2}, Somewhere, false},
        {"sin(x)", {1e18, 1e300}, {0, 0}, Somewhere, false},
        {"1/(x-y)", {0, 1}, {0, 1}, Somewhere, false},
        {"sqrt(x)+1/y", {1, 2}, {-1, 1}, Somewhere, false},
    };
    for (const auto& c : cases) {
        const TBoxValue box = EvaluateOver(c.formula, c.x, c.y);
        EXPECT_EQ(box.Defined, c.defined) << c.formula << " over [" << c.x.Low << ", " << c.x.High << "]";
        EXPECT_EQ(box.Continuous, c.continuous) << c.formula << " over [" << c.x.Low << ", " << c.x.High << "]";
        EXPECT_EQ(box.Value.IsEmpty(), c.defined == Nowhere) << c.formula;
    }
}

// The values: tight where the formula is a polynomial of single uses, the
// whole line across a pole, one side where a pole is an end.
TEST(IntervalEvaluator, BoundsTheValuesClosely) {
    const ValueCase cases[] = {
        {"x^2", {-1, 2}, {0, 0}, {0, 4}},
        {"sqr(x)", {-1, 2}, {0, 0}, {0, 4}},
        {"x*x", {-1, 2}, {0, 0}, {0, 4}},
        {"x^3", {-1, 2}, {0, 0}, {-1, 8}},
        {"x^4", {-2, 1}, {0, 0}, {0, 16}},
        {"x^7", {-1, 2}, {0, 0}, {-1, 128}},
        {"(x-y)^3", {-1, 2}, {0, 0}, {-1, 8}},
        {"x^-2", {1, 2}, {0, 0}, {0.25, 1}},
        {"x^y", {-2, -1}, {3, 3}, {-8, -1}},
        {"x^y", {-2, -1}, {2.5, 3.5}, {-8, -1}},
        {"x^y", {4, 9}, {0.5, 0.5}, {2, 3}},
        {"sin(x)", {0, 3}, {0, 0}, {0, 1}},
        {"cos(x)", {-0.5, 0.5}, {0, 0}, {std::cos(0.5), 1}},
        {"sin(x)", {0, 7}, {0, 0}, {-1, 1}},
        {"sin(x)", {1e18, 1e18}, {0, 0}, {-1, 1}},
        {"tan(x)", {1.5, 1.6}, {0, 0}, {-kInfinity, kInfinity}},
        {"1/x", {-1, 1}, {0, 0}, {-kInfinity, kInfinity}},
        {"1/x", {0, 2}, {0, 0}, {0.5, kInfinity}},
        {"1/x", {-2, 0}, {0, 0}, {-kInfinity, -0.5}},
        {"sqrt(x)", {-1, 4}, {0, 0}, {0, 2}},
        {"ln(x)", {0, 1}, {0, 0}, {-kInfinity, 0}},
        {"min(x,y)-max(x,y)", {0, 1}, {2, 3}, {-3, -1}},
        {"abs(x)", {-3, 2}, {0, 0}, {0, 3}},
        {"cosh(x)", {-1, 2}, {0, 0}, {1, std::cosh(2)}},
    };
    for (const auto& c : cases) {
        const TBoxValue box = EvaluateOver(c.formula, c.x, c.y);
        const double slack = 1e-14 * (1 + std::fabs(c.value.High - c.value.Low));
        EXPECT_LE(box.Value.Low, c.value.Low) << c.formula;
        EXPECT_GE(box.Value.High, c.value.High) << c.formula;
        if (std::isfinite(c.value.Low)) {
            EXPECT_GE(box.Value.Low, c.value.Low - slack) << c.formula;
        }
        if (std::isfinite(c.value.High)) {
            EXPECT_LE(box.Value.High, c.value.High + slack) << c.formula;
        }
    }
}

// Bounds that are exact stay so: a box touching a domain edge is still
// defined everywhere.
TEST(IntervalEvaluator, KeepsExactBoundsExact) {
    const ValueCase cases[] = {
        {"1-x^2", {-1, 1}, {0, 0}, {0, 1}},
        {"x^2+y^2", {-1, 1}, {-2, 2}, {0, 5}},
        {"x*y-y", {0, 2}, {0, 0.5}, {-0.5, 1}},
        {"sqrt(x)", {0, 4}, {0, 0}, {0, 2}},
        {"min(x,y)-1", {0, 2}, {-3, 3}, {-4, 1}},
    };
    for (const auto& c : cases) {
        const TBoxValue box = EvaluateOver(c.formula, c.x, c.y);
        EXPECT_EQ(box.Value.Low, c.value.Low) << c.formula;
        EXPECT_EQ(box.Value.High, c.value.High) << c.formula;
    }
}

TEST(IntervalEvaluator, BoundsTheCircleNearItsCurveToItsTrueRange) {
    const TBoxValue box = EvaluateOver("x^2+y^2-1", {0.9, 1.1}, {-0.01, 0.01});
    // x^2 runs over [0.81, 1.21] and y^2 over [0, 0.0001].
    const double low = 0.81 - 1, high = 1.21 + 0.0001 - 1;
    EXPECT_LE(box.Value.Low, low);
    EXPECT_GE(box.Value.High, high);
    EXPECT_LE(box.Value.High - box.Value.Low, 1.01 * (high - low));
    EXPECT_TRUE(box.Continuous);
}

TEST(IntervalEvaluator, ReadsTheCurrentParameterValues) {
    auto compiled = Compile("sqrt(p-x)");
    TIntervalEvaluator evaluator;
    evaluator.Load(*compiled);
    EXPECT_EQ(evaluator.Evaluate({1, 2}, {0, 0}).Defined, TBoxDefined::Nowhere);
    compiled->SetParameters(std::array<double, 7>{3});
    const TBoxValue box = evaluator.Evaluate({1, 2}, {0, 0});
    EXPECT_EQ(box.Defined, TBoxDefined::Everywhere);
    EXPECT_NEAR(box.Value.High, std::sqrt(2), 1e-15);
}

TEST(IntervalEvaluator, RefusesAMalformedPostfixCode) {
    const double cells[1] = {};
    const ByteArray codes[] = {
        {'+'},
        {kOneToken, kOneToken},
        {kOperandReference, kVariableOperand, 0, 3},
    };
    for (const ByteArray& code : codes) {
        TIntervalEvaluator evaluator;
        EXPECT_THROW(evaluator.Load(ByteSpan(code.data(), code.size()), cells), Error);
    }
}

TEST(IntervalEvaluator, KnowsNothingOfAFormulaWithoutPostfixCode) {
    TIntervalEvaluator evaluator;
    evaluator.Load(ByteSpan(), nullptr);
    const TBoxValue box = evaluator.Evaluate({0, 1}, {0, 1});
    EXPECT_EQ(box.Defined, TBoxDefined::Somewhere);
    EXPECT_FALSE(box.Continuous);
    EXPECT_EQ(box.Value.Low, -kInfinity);
    EXPECT_EQ(box.Value.High, kInfinity);
}

}  // namespace
}  // namespace vantorel::testing
