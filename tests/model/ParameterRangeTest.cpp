#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/Error.h"
#include "model/FieldText.h"
#include "model/MeterScale.h"
#include "model/MeterTip.h"
#include "model/ParameterRange.h"
#include "support/RandomNumbers.h"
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
        // The width over this step is beyond every double: the value at a share would be infinite.
        {{"0", "1", "1e-320"}, kRangeStepTooSmall},
        {{"1e6", "1e6+1", "1e-7"}, kRangeStepTooSmall},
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

// A meter shows its cursor where its value lies, so the value a drag to a
// column sets must lie at that column again.
TEST(RangeMeter, EveryColumnsValueLiesAtThatColumn) {
    for (std::int32_t column = 1; column <= 195; ++column) EXPECT_EQ(MeterColumn(ColumnValue(column)), column);
}

TEST(RangeMeter, AStepMakesEveryValueAMultipleOfItFromTheMinimumOrTheMaximum) {
    const std::optional<TParameterRange> range = ReadRange({"1", "2.1", "0.25"});
    for (std::int32_t column = 1; column <= 195; ++column) {
        const double value = ColumnValue(column, range);
        const double steps = (value - 1) / 0.25;
        EXPECT_TRUE(steps == std::nearbyint(steps) || value == 2.1) << column;
        EXPECT_LE(value, 2.1) << column;
    }
    // A step that does not divide the range still ends at its maximum.
    EXPECT_EQ(ColumnValue(195, range), 2.1);
    EXPECT_EQ(ColumnValue(194, range), 2.1);
    EXPECT_EQ(ColumnValue(1, range), 1.0);
}

TEST(RangeMeter, TheMaximumIsTheNearestStopPastTheLastWholeStep) {
    const TParameterRange range = ReadRange({"0", "1", "0.3"});
    const struct {
        double share;
        double value;
    } cases[] = {{0.1, 0.0}, {0.2, 0.3}, {0.89, 0.9}, {0.96, 1.0}, {1.0, 1.0}, {0.0, 0.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(range.ValueAt(c.share), c.value) << c.share;
    // A step that divides the range ends at the maximum exactly.
    EXPECT_EQ(ReadRange({"0", "0.3", "0.1"}).ValueAt(0.99), 0.3);
}

TEST(RangeMeter, ASnappedValueNeverLeavesTheRange) {
    // 90909090 steps of 1.1 from 1 round to 100000000.00000001.
    const TParameterRange range = ReadRange({"1", "1e8", "1.1"});
    EXPECT_EQ(range.ValueAt(1), 1e8);
    EXPECT_LE(ColumnValue(195, range), 1e8);
    // The last whole step is the one before, inside; the maximum is the next stop.
    EXPECT_EQ(range.ValueAt(90909089 * 1.1 / (1e8 - 1)), 1 + 90909089 * 1.1);
}

// Over random ranges, steps and shares: every range taken gives finite values
// inside it, on its steps.
TEST(RangeMeter, ValuesOfAnyRangeTakenAreFiniteAndInside) {
    TRandomNumbers random(20270103, -310);
    std::int32_t taken = 0;
    for (std::int32_t n = 0; n < 20000; ++n) {
        const double min = random.Number();
        const double max = random.Share() < 0.5 ? random.Number() : min + std::abs(min) * std::pow(10.0, -random.Share() * 15);
        const std::optional<double> step = random.Share() < 0.2 ? std::nullopt : std::optional(random.Number());
        TParameterRange range;
        try {
            range = ReadRange({RoundTripText(min), RoundTripText(max), step ? RoundTripText(*step) : ""});
        } catch (const Error&) {
            continue;
        }
        ++taken;
        for (const double share : {0.0, 1.0, random.Share(), 1 - 1e-17, 0.5, random.Share()}) {
            const double value = range.ValueAt(share);
            ASSERT_TRUE(std::isfinite(value)) << min << " " << max << " " << share;
            ASSERT_GE(value, range.Min) << min << " " << max << " " << share;
            ASSERT_LE(value, range.Max) << min << " " << max << " " << share;
        }
    }
    // Enough of the random ranges were good ones to tell something.
    EXPECT_GT(taken, 2000);
}

TEST(RangeMeter, TicksStandAtTheStepsWhenTheyAreApart) {
    EXPECT_EQ(RangeTicks(ReadRange({"0", "2pi", "pi/4"})),
              (std::vector<std::int32_t>{1, 25, 50, 74, 98, 122, 146, 171, 195}));
    // The maximum is a tick too when the step does not divide the range.
    EXPECT_EQ(RangeTicks(ReadRange({"0", "1", "0.3"})), (std::vector<std::int32_t>{1, 59, 117, 176, 195}));
    EXPECT_TRUE(RangeTicks(ReadRange({"0", "2pi", "0.01"})).empty());
    EXPECT_TRUE(RangeTicks(ReadRange({"0", "2pi", ""})).empty());
}

TEST(MeterKeyStops, PageGoesATenthOfTheRangeAndAtLeastAStep) {
    const std::optional<TParameterRange> range = ReadRange({"0", "10", ""});
    EXPECT_EQ(PagedMeterStop(1, 0, range, 1), (TMeterStop{MeterColumn(1, range), 1.0}));
    EXPECT_EQ(PagedMeterStop(195, 10, range, -1).Value, 9.0);
    EXPECT_EQ(PagedMeterStop(195, 9.5, range, 1), (TMeterStop{195, 10.0}));
    EXPECT_EQ(PagedMeterStop(1, -4, range, -1), (TMeterStop{1, 0.0}));
    // A step wider than a tenth is one step a page.
    EXPECT_EQ(PagedMeterStop(1, 0, ReadRange({"0", "10", "2.5"}), 1).Value, 2.5);
    // Without a range a page is a tenth of the meter's columns.
    EXPECT_EQ(PagedMeterStop(98, 0, std::nullopt, 1), (TMeterStop{117, ColumnValue(117)}));
    EXPECT_EQ(PagedMeterStop(5, ColumnValue(5), std::nullopt, -1), (TMeterStop{1, ColumnValue(1)}));
}

TEST(MeterKeyStops, TheEndsAreTheRangesMinimumAndMaximum) {
    const std::optional<TParameterRange> range = ReadRange({"-1", "2pi", "1"});
    EXPECT_EQ(MeterEndStop(range, false), (TMeterStop{1, -1.0}));
    EXPECT_EQ(MeterEndStop(range, true), (TMeterStop{195, 2 * kPi}));
    EXPECT_EQ(MeterEndStop(std::nullopt, true), (TMeterStop{195, ColumnValue(195)}));
}

TEST(MeterTip, NamesTheRangeARightClickSets) {
    EXPECT_NE(MeterTip("p", std::nullopt).find("Right-click to give it a range"), std::string::npos);
    const std::string tip = MeterTip("t of the first function", ReadRange({"0", "2pi", "pi/8"}));
    EXPECT_NE(tip.find("set t of the first function"), std::string::npos);
    EXPECT_NE(tip.find("Range 0 to 2pi in steps of pi/8; right-click to change it."), std::string::npos);
}

}  // namespace
}  // namespace vantorel::testing
