#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "model/FieldText.h"

namespace vantorel {
namespace {

TEST(FormatCutTest, CutsFixedPointText) {
    const struct {
        std::int32_t length;
        double value;
        const char* text;
    } cases[] = {
        {7, 0.5, "0.50000"},
        {6, 3.14159, "3.1415"},
        {15, 2, "2.0000000000000"},
        {15, 0.8125, "0.8125000000000"},
        {7, -0.5, "-0.5000"},
        {7, 0.01585999999, "0.01586"},  // rounded to 9 significant digits before the cut
        {6, -3, "-3.000"},
        {7, 100, "100.000"},
        {6, 0, "0.0000"},
    };
    for (const auto& c : cases) {
        std::string text;
        FormatCut(text, c.length, c.value);
        EXPECT_EQ(text, c.text) << c.length << " " << c.value;
    }
}

TEST(FormatCutTest, HugeAndNonFiniteValuesStayShort) {
    for (const double value : {1e20, -1e300, HUGE_VAL, std::nan("")}) {
        std::string text;
        FormatCut(text, 7, value);
        EXPECT_FALSE(text.empty());
        EXPECT_LE(text.size(), 7u) << value;
    }
}

}  // namespace
}  // namespace vantorel
