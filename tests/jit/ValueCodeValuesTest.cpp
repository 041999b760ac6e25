#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CompiledFormula.h"
#include "PostfixBuilder.h"

namespace vantorel::testing {
namespace {

constexpr double kPi = std::numbers::pi;

// The tolerance is multiplied by the size of Expected, so a case that expects 0 can only be
// compared exactly.
struct ValueCase {
    const char* Name;
    ByteArray Postfix;  // over x and the numbers 2 (cell 13) and 0.5 (cell 14)
    double X;
    double Expected;
    double Tolerance;   // relative; 0: exactly
};

// These two cells must match the order of the numbers given to MakeTable in the test below: 2
// first, then 0.5.
const ByteArray kTwo = Number(kFirstNumberCell);
const ByteArray kHalf = Number(kFirstNumberCell + 1);

ByteArray Apply(const char* function) { return Join({kX, Tokens(function)}); }

TEST(ValueCodeValues, FunctionsAndTheirFallbacks) {
    const ValueCase cases[] = {
        {"sqrt(-1)", Apply("E"), -1, 0, 0},
        {"sqrt(0)", Apply("E"), 0, 0, 0},
        {"sqrt(2)", Apply("E"), 2, std::sqrt(2.0), 0},
        {"ln(0)", Apply("F"), 0, -230, 0},
        {"ln(-3)", Apply("F"), -3, -230, 0},
        {"ln(e)", Apply("F"), std::exp(1.0), 1, 1e-15},
        {"1/0", Join({Tokens("1"), kX, Tokens("/")}), 0, 0, 0},
        {"0/0", Join({kX, kX, Tokens("/")}), 0, 0, 0},
        {"1/x", Join({Tokens("1"), kX, Tokens("/")}), 4, 0.25, 0},
        {"cot(0)", Apply("O"), 0, 0, 0},
        {"cot(pi/4)", Apply("O"), kPi / 4, 1, 1e-15},
        {"exp(159)", Apply("C"), 159, std::exp(159.0), 1e-15},
        {"exp(160)", Apply("C"), 160, 1e100, 0},
        {"exp(-160)", Apply("C"), -160, 1e-100, 0},
        {"exp(1)", Apply("C"), 1, std::exp(1.0), 1e-15},
        {"arcsin(2)", Apply("K"), 2, kPi / 2, 0},
        {"arcsin(-2)", Apply("K"), -2, -kPi / 2, 0},
        {"arcsin(1)", Apply("K"), 1, kPi / 2, 0},
        {"arcsin(0.5)", Apply("K"), 0.5, kPi / 6, 1e-15},
        {"arccos(2)", Apply("L"), 2, 0, 0},
        {"arccos(-2)", Apply("L"), -2, kPi, 0},
        {"arccos(0.5)", Apply("L"), 0.5, kPi / 3, 1e-15},
        {"arccosh(0.5)", Apply("P"), 0.5, 0, 0},
        {"arccosh(1)", Apply("P"), 1, 0, 0},
        {"arccosh(2)", Apply("P"), 2, std::acosh(2.0), 1e-15},
        {"arctanh(1)", Apply("Q"), 1, 230, 0},
        {"arctanh(-1)", Apply("Q"), -1, -230, 0},
        {"arctanh(0.5)", Apply("Q"), 0.5, std::atanh(0.5), 1e-15},
        {"arcsinh(-1)", Apply("R"), -1, std::asinh(-1.0), 1e-15},
        {"arcsinh(0)", Apply("R"), 0, 0, 0},
        {"cos(2 pi + 1)", Apply("A"), 2 * kPi + 1, std::cos(1.0), 1e-15},
        {"sin(-7)", Apply("B"), -7, std::sin(-7.0), 1e-15},
        {"tan(1)", Apply("G"), 1, std::tan(1.0), 1e-15},
        {"sinh(1)", Apply("H"), 1, std::sinh(1.0), 1e-15},
        {"cosh(-1)", Apply("I"), -1, std::cosh(1.0), 1e-15},
        {"tanh(0.5)", Apply("J"), 0.5, std::tanh(0.5), 1e-15},
        {"sinh(200)", Apply("H"), 200, 1e100 / 2, 0},
        {"tanh(-200)", Apply("J"), -200, -1, 0},
        {"arctan(-1)", Apply("M"), -1, -kPi / 4, 0},
        {"abs(-3)", Apply("N"), -3, 3, 0},
        {"sqr(-3)", Apply("D"), -3, 9, 0},
        {"-x", Apply("#"), 3, -3, 0},
        {"x-2", Join({kX, kTwo, Tokens("-")}), 5, 3, 0},
        {"x*0.5", Join({kX, kHalf, Tokens("*")}), 5, 2.5, 0},
        {"pi", Tokens("p"), 0, kPi, 0},
        {"x^2 as exp(2 ln x)", Join({kTwo, kX, Tokens("F*C")}), 3, 9, 1e-15},
        {"x^2 as exp(2 ln x) at -3", Join({kTwo, kX, Tokens("F*C")}), -3, 9, 1e-15},
        {"x^0.5 as exp(0.5 ln x) at -3", Join({kHalf, kX, Tokens("F*C")}), -3, 0, 0},
        {"x^x as exp(x ln x) at -3", Join({kX, kX, Tokens("F*C")}), -3, -1.0 / 27, 1e-15},
        {"x^x as exp(x ln x) at 0", Join({kX, kX, Tokens("F*C")}), 0, 0, 0},
        {"sin(1e300)", Apply("B"), 1e300, 0, 0},
        {"cos(-1e20)", Apply("A"), -1e20, 0, 0},
        {"tan(2^63)", Apply("G"), 0x1p63, 0, 0},
        {"cot(-2^63)", Apply("O"), -0x1p63, 0, 0},
    };
    for (const ValueCase& c : cases) {
        const CompiledFormula formula(c.Postfix, MakeTable({2.0, 0.5}));
        const double value = formula({c.X, 0.0});
        if (c.Tolerance == 0)
            EXPECT_EQ(value, c.Expected) << c.Name;
        else
            EXPECT_NEAR(value, c.Expected, c.Tolerance * std::abs(c.Expected)) << c.Name;
    }
}

TEST(ValueCodeValues, ParametersAreReadAtEveryCall) {
    const ByteArray postfix = Join({Parameter(kFirstParameterCell), kX, Tokens("*"),
                                    Parameter(kFirstParameterCell + 6), Tokens("+")});
    // The formula is not const because its table is written to below. The first call gives 2.5 * 2
    // + 1 = 6.
    CompiledFormula formula(postfix, MakeTable({}, {2.5, 0, 0, 0, 0, 0, 1.0}));
    EXPECT_EQ(formula({2.0, 0.0}), 6.0);
    // The element is changed in place, since the compiled code refers to the table by its address
    // and the vector's storage must not move. The same code then gives 4 * 2 + 1 = 9.
    formula.Table[kFirstParameterCell] = 4.0;
    EXPECT_EQ(formula({2.0, 0.0}), 9.0);
}

}  // namespace
}  // namespace vantorel::testing
