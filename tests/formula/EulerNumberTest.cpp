#include <numbers>

#include <gtest/gtest.h>

#include "ParserProbe.h"

namespace vantorel {
namespace {

// Tokens as ParserProbe shows them: Euler's number is a number cell, shown
// by its value to six digits (2.71828).
TEST(EulerNumberTest, ELetterIsEulersNumberUnlessItIsAnExponent) {
    const struct {
        const char* text;
        const char* tokens;
    } cases[] = {
        {"e", "2.71828"},
        {"E", "2.71828"},
        {"2e", "2*2.71828"},
        {"e2", "2.71828*2"},
        {"ex", "2.71828*x"},
        {"xe", "x*2.71828"},
        {"2e x", "2*2.71828*x"},
        {"e^x", "2.71828^x"},
        {"x^e", "x^2.71828"},
        {"pie", "pi*2.71828"},
        {"e(x)", "2.71828*(x)"},
        {"2e-x", "2*2.71828-x"},
        {"2e+x", "2*2.71828+x"},
        {"exp(x)", "C(x)"},
        {"1.5e-3", "0.0015"},
        {"2E5", "200000"},
        {"2e3", "2000"},
        {"2.5E+3x", "2500*x"},
    };
    for (const auto& c : cases) {
        ParserProbe probe;
        EXPECT_EQ(probe.Tokens(c.text), c.tokens) << "text: " << c.text;
    }
}

TEST(EulerNumberTest, EachETakesACellOfItsOwn) {
    ParserProbe probe;
    probe.parser.Parse("e*x+e", "xy", "pqrstuv");
    const std::uint16_t first = probe.parser.LastParamCell + 1;
    EXPECT_EQ(probe.parser.LastCell, first + 1);
    EXPECT_EQ(probe.parser.ConstTable[first], std::numbers::e);
    EXPECT_EQ(probe.parser.ConstTable[first + 1], std::numbers::e);
}

TEST(EulerNumberTest, APointBeforeEIsNoExponent) {
    ParserProbe probe;
    EXPECT_EQ(MessageOf([&] { probe.parser.Parse("2.e", "xy", "pqrstuv"); }),
              "There is a sintax fault in the formula.");
}

}  // namespace
}  // namespace vantorel
