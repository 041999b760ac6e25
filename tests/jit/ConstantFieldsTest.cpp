#include "jit/ConstantFields.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "tests/formula/ParserProbe.h"

namespace vantorel {
namespace {

TEST(EvaluateConstantTest, ComputesFieldTexts) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"pi", std::numbers::pi},
        {"2pi", 2 * std::numbers::pi},
        {"pi/2", std::numbers::pi / 2},
        {"-2", -2},
        {"3,5", 3.5},
        {"3.5", 3.5},
        {"2^10", 1024},
        {"1/0", 0},
        {"sqrt(2)/2", std::sqrt(2.0) / 2},
        {"exp(1)", std::exp(1.0)},
        {"(-2)^3", -8},
        {"0^2", 0},
        {"1.5e-6", 1.5e-6},
        {"2.5E3", 2500},
        {"-1e-300", -1e-300},
        {"2e3pi", 2000 * std::numbers::pi},
        {"e", std::numbers::e},
        {"2e", 2 * std::numbers::e},
        {"e^2", std::numbers::e * std::numbers::e},
        {"-e/2", -std::numbers::e / 2},
        {"1e1", 10},
    };
    for (const auto& c : cases) {
        double value = -99;
        EvaluateConstant(c.text, value);
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    double exact = 0;
    EvaluateConstant("2^10", exact);
    EXPECT_EQ(exact, 1024.0);
}

TEST(EvaluateConstantTest, FailuresLeaveZero) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"x", "You mispelled a function or variable"},
        {"2a", "You mispelled a function or variable"},
        {"(2", "Check the parentheses, please."},
        {"", "Some field may be empty"},
        {"2+", "There is a sintax fault in the formula."},
    };
    for (const auto& c : cases) {
        // Starting from 5 proves that the failing call itself stores the zero.
        double value = 5;
        EXPECT_EQ(MessageOf([&] { EvaluateConstant(c.text, value); }), c.message) << c.text;
        EXPECT_EQ(value, 0.0) << c.text;
    }
}

TEST(FiniteConstantTest, TakesFiniteValuesOnly) {
    EXPECT_EQ(FiniteConstant("2^10"), 1024.0);
    EXPECT_EQ(FiniteConstant("-10^308"), -1e308);
    // Doubles end near 1.8e308, so 10^308 passes and 10^309 overflows to infinity.
    EXPECT_EQ(MessageOf([] { FiniteConstant("10^309"); }), kNotFinite);
    EXPECT_EQ(MessageOf([] { FiniteConstant("-10^309"); }), kNotFinite);
    EXPECT_EQ(MessageOf([] { FiniteConstant("2+"); }), "There is a sintax fault in the formula.");
}

}  // namespace
}  // namespace vantorel
