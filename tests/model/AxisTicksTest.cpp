#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/AxisTicks.h"
#include "model/DomainRecord.h"

namespace vantorel {
namespace {

std::vector<std::string> LabelsOn(double min, double max) {
    return TickLabels(TicksBetween(min, max, kPanelSize / (max - min)));
}

struct TickCase {
    const char* Name;
    double Min;
    double Max;
    std::vector<std::string> Labels;
};

class TickChoiceTest : public testing::TestWithParam<TickCase> {};

TEST_P(TickChoiceTest, LabelsTheTicksOfThePanelCompactly) {
    const TickCase& c = GetParam();
    EXPECT_EQ(LabelsOn(c.Min, c.Max), c.Labels);
}

INSTANTIATE_TEST_SUITE_P(
    Domains, TickChoiceTest,
    testing::Values(
        TickCase{"StartDomain", -2, 2, {"-2", "-1.5", "-1", "-0.5", "0", "0.5", "1", "1.5", "2"}},
        TickCase{"Tenths", 0.1, 0.4, {"0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.4"}},
        TickCase{"MillionthCentred", -5e-7, 5e-7, {"-4e-07", "-2e-07", "0", "2e-07", "4e-07"}},
        TickCase{"MillionthAtOne",
                 1.00000005,
                 1.00000105,
                 {"1.0000002", "1.0000004", "1.0000006", "1.0000008", "1.000001"}},
        TickCase{"MillionthsNearZero", 0.9e-6, 3.1e-6, {"1e-06", "1.5e-06", "2e-06", "2.5e-06", "3e-06"}},
        TickCase{"ThousandthFromZero", -0.0001, 0.0009, {"0", "0.0002", "0.0004", "0.0006", "0.0008"}},
        TickCase{"MillionCentred", -5e5, 5e5, {"-400000", "-200000", "0", "200000", "400000"}},
        TickCase{"MillionNegative",
                 -3.3e6,
                 -2.3e6,
                 {"-3200000", "-3000000", "-2800000", "-2600000", "-2400000"}},
        TickCase{"MillionFarOut",
                 250000500,
                 251000500,
                 {"250200000", "250400000", "250600000", "250800000", "251000000"}},
        TickCase{"HundredsOfMillions",
                 1e8,
                 5e8,
                 {"1e+08", "1.5e+08", "2e+08", "2.5e+08", "3e+08", "3.5e+08", "4e+08", "4.5e+08", "5e+08"}}),
    [](const testing::TestParamInfo<TickCase>& testCase) { return testCase.param.Name; });

// Widths from a millionth to a million, centred, shifted a little and
// shifted far: every tick stands 53 to 135 pixels from the next, at least
// three are in view, and each label reads back as its tick's value.
TEST(TickChoice, SpacesTicksAndNamesTheirValuesAtEveryScale) {
    int domains = 0;
    for (double width = 1e-6; width <= 1e6; width *= 1.07)
        for (const double shift : {-0.5, 0.37, 1000.0}) {
            const double min = shift * width;
            const double max = min + width;
            const double pixelsPerUnit = kPanelSize / width;
            const TAxisTicks ticks = TicksBetween(min, max, pixelsPerUnit);
            const double spacing = ticks.Step() * pixelsPerUnit;
            ASSERT_GE(spacing, 53) << width << " " << shift;
            ASSERT_LE(spacing, 135) << width << " " << shift;
            ASSERT_GE(ticks.Last - ticks.First, 2) << width << " " << shift;
            const std::vector<std::string> labels = TickLabels(ticks);
            for (std::int64_t i = ticks.First; i <= ticks.Last; ++i) {
                const std::string& label = labels[static_cast<std::size_t>(i - ticks.First)];
                ASSERT_LE(label.size(), 14u) << label;
                EXPECT_NEAR(std::strtod(label.c_str(), nullptr), ticks.Value(i), ticks.Step() * 1e-9) << label;
                if (i == 0) {
                    EXPECT_EQ(label, "0");
                }
            }
            ++domains;
        }
    EXPECT_GT(domains, 600);
}

TEST(TickChoice, GivesNoTicksWhereNeighboursCouldNotBeToldApart) {
    const TAxisTicks ticks = TicksBetween(1e20, 1e20 + 65536, kPanelSize / 65536.0);
    EXPECT_LT(ticks.Last, ticks.First);
    EXPECT_TRUE(TickLabels(ticks).empty());
}

}  // namespace
}  // namespace vantorel
