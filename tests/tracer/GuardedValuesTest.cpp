#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "support/TraceHelpers.h"
#include "tracer/FormulaDefinedness.h"

namespace vantorel::testing {
namespace {

constexpr double kTwoTo63 = 0x1p63;
const double kJustBelowTwoTo63 = std::nextafter(kTwoTo63, 0.0);
constexpr double kLn3 = 1.0986122886681098;

// What the three codes and the definedness check give for a formula at a
// point: the value code's value, the gradient, the Hessian (fxx, fxy, fxy,
// fyy) and whether the point counts as defined.
struct Expected {
    double Value;
    std::array<double, 2> Gradient;
    std::array<double, 4> Hessian;
    bool Defined;
};

struct GuardCase {
    const char* Formula;
    DomainPoint Point;
    std::array<double, 7> Parameters;
    Expected Want;
};

// Relative agreement, exact for 0.
void ExpectNear(double got, double want, const std::string& what) {
    EXPECT_NEAR(got, want, 1e-14 * std::fabs(want)) << what;
}

void ExpectCase(const GuardCase& c) {
    const auto evaluator = Compile(c.Formula, c.Parameters);
    const std::array<double, 2> point = {c.Point[0], c.Point[1]};
    const std::string where = std::string(c.Formula) + " at " + std::to_string(c.Point[0]) + ", " +
                              std::to_string(c.Point[1]) + " p = " + std::to_string(c.Parameters[0]);
    ExpectNear(evaluator->Value(point), c.Want.Value, where + ": value");
    std::array<double, 2> gradient{};
    evaluator->EvalGradient(gradient, point);
    double value2 = 0;
    std::array<double, 2> gradient2{};
    std::array<double, 4> hessian{};
    evaluator->EvalSecondOrder(point, value2, gradient2, hessian);
    ExpectNear(value2, c.Want.Value, where + ": second-order value");
    for (int k = 0; k < 2; ++k) {
        ExpectNear(gradient[k], c.Want.Gradient[k], where + ": gradient " + std::to_string(k));
        ExpectNear(gradient2[k], c.Want.Gradient[k], where + ": second-order gradient " + std::to_string(k));
    }
    for (int k = 0; k < 4; ++k) ExpectNear(hessian[k], c.Want.Hessian[k], where + ": Hessian " + std::to_string(k));
    TFormulaDefinedness definedness;
    definedness.Load(*evaluator);
    EXPECT_EQ(definedness.IsDefinedAt(c.Point), c.Want.Defined) << where;
}

// From 2^63 on the FPU leaves a trigonometric argument unreduced and a
// double has no fraction of a turn left: the codes give 0 with zero
// derivatives, and the point is undefined.
TEST(GuardedValues, TrigonometricFunctionsFallBackOnZeroFromTwoTo63) {
    const Expected undefined = {0, {0, 0}, {0, 0, 0, 0}, false};
    for (const char* formula : {"sin(x)", "cos(x)", "tan(x)", "cot(x)"}) {
        for (const double x : {1e300, -1e20, kTwoTo63, -kTwoTo63, std::numeric_limits<double>::infinity()})
            ExpectCase({formula, {x, 0}, {}, undefined});
    }
}

// Just below 2^63 the argument is still reduced: a value in range, defined.
TEST(GuardedValues, TrigonometricFunctionsJustBelowTwoTo63StayInRange) {
    for (const char* formula : {"sin(x)", "cos(x)", "sin(x)^2+cos(x)^2"}) {
        for (const double x : {kJustBelowTwoTo63, -kJustBelowTwoTo63, 1e18}) {
            const auto evaluator = Compile(formula);
            const double value = evaluator->Value({x, 0});
            EXPECT_LE(std::fabs(value), 1.0 + 1e-15) << formula << " at " << x;
            TFormulaDefinedness definedness;
            definedness.Load(*evaluator);
            EXPECT_TRUE(definedness.IsDefinedAt({x, 0})) << formula << " at " << x;
        }
    }
    const auto unit = Compile("sin(x)^2+cos(x)^2");
    EXPECT_NEAR(unit->Value({kJustBelowTwoTo63, 0}), 1.0, 1e-15);
    const auto tangent = Compile("tan(x)*cot(x)");
    EXPECT_NEAR(tangent->Value({kJustBelowTwoTo63, 0}), 1.0, 1e-12);
}

// A power whose exponent is no literal number is exp(b ln a) in the code:
// for a negative base it is the real power where the exponent is whole, at
// run time, and undefined (0, zero derivatives) where it has a fraction.
TEST(GuardedValues, PowersOfANegativeBaseAreRealWhereTheExponentIsWhole) {
    const double x3 = -1.0 / 27;  // (-3)^(-3)
    const GuardCase cases[] = {
        // d/dx x^3 = 3x^2, d2/dx2 = 6x; d/dp x^p = x^p ln|x| along p is no
        // variable, so the gradient is in x alone.
        {"x^p", {-2, 0}, {3}, {-8, {12, 0}, {-12, 0, 0, 0}, true}},
        {"x^p", {-2, 0}, {2}, {4, {-4, 0}, {2, 0, 0, 0}, true}},
        {"x^p", {-2, 0}, {0.5}, {0, {0, 0}, {0, 0, 0, 0}, false}},
        {"x^p", {2, 0}, {3}, {8, {12, 0}, {12, 0, 0, 0}, true}},
        {"x^p", {0, 0}, {-1}, {0, {0, 0}, {0, 0, 0, 0}, false}},
        // x^y at (-2, 3): fy = x^y ln|x|, the derivative of the real branch
        // -|x|^y the code follows.
        {"x^y", {-2, 3}, {}, {-8, {12, -8 * std::numbers::ln2}, {-12, 4 + 12 * std::numbers::ln2,
                                                                  4 + 12 * std::numbers::ln2,
                                                                  -8 * std::numbers::ln2 * std::numbers::ln2},
                                true}},
        // x^x = e^(x ln|x|) with the sign of an odd x: the slope of that branch
        // is x^x (ln|x| + 1), its curvature x^x ((ln|x| + 1)^2 + 1/x).
        {"x^x", {-3, 0}, {}, {x3, {x3 * (kLn3 + 1), 0}, {x3 * ((kLn3 + 1) * (kLn3 + 1) - 1.0 / 3), 0, 0, 0}, true}},
        {"x^x", {-2.5, 0}, {}, {0, {0, 0}, {0, 0, 0, 0}, false}},
    };
    for (const GuardCase& c : cases) ExpectCase(c);
    // 0^p is 0 where p > 0.
    const auto power = Compile("x^p", {2});
    EXPECT_EQ(power->Value({0, 0}), 0.0);
    TFormulaDefinedness definedness;
    definedness.Load(*power);
    EXPECT_TRUE(definedness.IsDefinedAt({0, 0}));
}

// A value a guard put in place of the function's is no value: the
// saturated exponential makes exp(x)/exp(x-1) 1 instead of e past 159.4.
TEST(GuardedValues, SaturatedExponentialsAreUndefined) {
    const struct {
        const char* Formula;
        DomainPoint Point;
        bool Defined;
    } cases[] = {
        {"exp(x)/exp(x-1)", {200, 0}, false},  {"exp(x)/exp(x-1)", {-200, 0}, false},
        {"exp(x)/exp(x-1)", {100, 0}, true},   {"sinh(x)-y", {200, 0}, false},
        {"cosh(x)-y", {-200, 0}, false},       {"cosh(x)-y", {159, 0}, true},
        {"tanh(x)-y", {200, 0}, true},         {"x^y", {2, 400}, false},
        {"x^y", {2, 200}, true},               {"x^y", {-2, 401}, false},
        {"x^y", {0.5, 400}, false},            {"x^y", {0, 400}, true},
    };
    for (const auto& c : cases) {
        const auto evaluator = Compile(c.Formula);
        TFormulaDefinedness definedness;
        definedness.Load(*evaluator);
        EXPECT_EQ(definedness.IsDefinedAt(c.Point), c.Defined) << c.Formula << " at " << c.Point[0] << ", " << c.Point[1];
    }
    // Where it is defined, the value is the true one.
    const auto ratio = Compile("exp(x)/exp(x-1)");
    EXPECT_NEAR(ratio->Value({100, 0}), std::numbers::e, 1e-13);
}

}  // namespace
}  // namespace vantorel::testing
