#include <gtest/gtest.h>

#include <numbers>

#include "model/MeterScale.h"
#include "model/ParameterRange.h"
#include "support/TraceHelpers.h"

namespace vantorel::testing {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(ReadRange, TakesConstantFormulasAndKeepsTheTexts) {
    const TParameterRange range = ReadRange({"0", "2pi", "pi/4"});
    EXPECT_EQ(range.Min, 0);
    EXPECT_EQ(range.Max, 2 * kPi);
    EXPECT_EQ(range.Step, kPi / 4);
    EXPECT_EQ(range.Texts, (TRangeTexts{"0", "2pi", "pi/4"}));
    EXPECT_FALSE(ReadRange({"-1", "1", " "}).Step);
}

TEST(ReadRange, RefusesARangeAMeterCannotShow) {
    const struct {
        TRangeTexts texts;
        std::string message;
    } cases[] = {
        {{"1", "1", ""}, kRangeMinNotBelowMax},
        {{"2", "1", ""}, kRangeMinNotBelowMax},
        {{"0", "1", "0"}, kRangeStepNotPositive},
        {{"0", "1", "-0.5"}, kRangeStepNotPositive},
        {{"0", "1", "2"}, kRangeStepTooLarge},
        {{"1e15", "1e15+0.5", ""}, kRangeTooNarrow},
        {{"-1e308", "1e308", ""}, kRangeTooWide},
        {{"sqrt(-1)", "1", ""}, "Minimum: The value is not defined"},
        {{"0", "", ""}, "Maximum: Some field may be empty"},
        {{"0", "1", "x"}, "Step: You mispelled a function or variable"},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageOf([&] { ReadRange(c.texts); }), c.message) << c.texts.Min;
}

TEST(RangeMeter, MapsTheRangeLinearlyOntoTheColumns) {
    const std::optional<TParameterRange> range = ReadRange({"0", "2pi", ""});
    const struct {
        double value;
        std::int32_t column;
    } cases[] = {{0, 1}, {2 * kPi, 195}, {kPi, 98}, {kPi / 2, 50}, {-5, 1}, {100, 195}};
    for (const auto& c : cases) EXPECT_EQ(MeterColumn(c.value, range), c.column) << c.value;
    EXPECT_EQ(ColumnValue(1, range), 0);
    EXPECT_EQ(ColumnValue(195, range), 2 * kPi);
    EXPECT_DOUBLE_EQ(ColumnValue(98, range), kPi);
    for (std::int32_t column = 1; column <= 195; ++column) EXPECT_EQ(MeterColumn(ColumnValue(column, range), range), column);
}

TEST(RangeMeter, WithoutARangeKeepsItsOwnScale) {
    for (std::int32_t column = 1; column <= 195; column += 7) EXPECT_EQ(ColumnValue(column, std::nullopt), ColumnValue(column));
    EXPECT_EQ(MeterColumn(10, std::nullopt), 191);
}

TEST(RangeMeter, AStepMakesEveryValueAMultipleOfItFromTheMinimum) {
    const std::optional<TParameterRange> range = ReadRange({"1", "2.1", "0.25"});
    for (std::int32_t column = 1; column <= 195; ++column) {
        const double steps = (ColumnValue(column, range) - 1) / 0.25;
        EXPECT_EQ(steps, std::nearbyint(steps)) << column;
        EXPECT_LE(ColumnValue(column, range), 2.1) << column;
    }
    // The last step below the maximum is as far as the meter goes.
    EXPECT_EQ(ColumnValue(195, range), 2.0);
    EXPECT_EQ(ColumnValue(1, range), 1.0);
}

TEST(RangeMeter, TicksStandAtTheStepsWhenTheyAreApart) {
    EXPECT_EQ(RangeTicks(ReadRange({"0", "2pi", "pi/4"})),
              (std::vector<std::int32_t>{1, 25, 50, 74, 98, 122, 146, 171, 195}));
    EXPECT_TRUE(RangeTicks(ReadRange({"0", "2pi", "0.01"})).empty());
    EXPECT_TRUE(RangeTicks(ReadRange({"0", "2pi", ""})).empty());
}

}  // namespace
}  // namespace vantorel::testing
