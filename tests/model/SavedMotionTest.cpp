#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/SavedMotion.h"
#include "support/TraceHelpers.h"

namespace vantorel::testing {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(FrameValue, RunsEvenlyFromTheFirstValueToTheLast) {
    const struct {
        double from;
        double to;
        std::int32_t frames;
        std::vector<double> values;
    } cases[] = {
        {0, 1, 2, {0, 1}},
        {0, 1, 5, {0, 0.25, 0.5, 0.75, 1}},
        {2, -1, 4, {2, 1, 0, -1}},
        {3, 3, 3, {3, 3, 3}},
    };
    for (const auto& c : cases) {
        const TSavedMotion motion{{1, 1}, c.from, c.to, c.frames, 1};
        for (std::int32_t n = 0; n < c.frames; ++n)
            EXPECT_EQ(StillValue(motion, n), c.values[static_cast<std::size_t>(n)])
                << c.from << ".." << c.to << " #" << n;
    }
}

// The steps of 0.1 do not add up to 0.3 exactly; the last frame is still the
// value typed, and the first the other.
TEST(FrameValue, EndsExactlyOnTheValuesGiven) {
    const TSavedMotion motion{{2, 1}, 0.1, 2 * kPi / 3, 997, 1};
    EXPECT_EQ(StillValue(motion, 0), 0.1);
    EXPECT_EQ(StillValue(motion, 996), 2 * kPi / 3);
}

TEST(ReadMotion, TakesConstantFormulas) {
    const TSavedMotion motion = ReadMotion({{3, 2}, "-pi", "2pi", "2*24", "sqrt(16)"});
    EXPECT_EQ(motion, (TSavedMotion{{3, 2}, -kPi, 2 * kPi, 48, 4}));
}

TEST(ReadMotion, RefusesWhatNoAnimationCanBe) {
    const struct {
        TMotionTexts texts;
        std::string message;
    } cases[] = {
        {{{1, 1}, "1/0", "1", "10", "4"}, "From: The value is not defined"},
        {{{1, 1}, "0", "", "10", "4"}, "To: Some field may be empty"},
        {{{1, 1}, "0", "1", "x", "4"}, "Frames: You mispelled a function or variable"},
        {{{1, 1}, "0", "1", "10.5", "4"}, "Frames: the number of frames is a whole number"},
        {{{1, 1}, "0", "1", "1", "4"}, "An animation has 2 to 1000 frames"},
        {{{1, 1}, "0", "1", "1001", "4"}, "An animation has 2 to 1000 frames"},
        {{{1, 1}, "0", "1", "1e12", "4"}, "An animation has 2 to 1000 frames"},
        {{{1, 1}, "0", "1", "-3", "4"}, "An animation has 2 to 1000 frames"},
        {{{1, 1}, "0", "1", "10", "0.09"}, "An animation lasts 0.1 to 600 seconds"},
        {{{1, 1}, "0", "1", "10", "600.5"}, "An animation lasts 0.1 to 600 seconds"},
        {{{1, 1}, "0", "1", "10", "ln(0)"}, "Seconds: The value is not defined"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageOf([&] { ReadMotion(c.texts); }), c.message) << c.texts.Frames << " " << c.texts.Seconds;
    // The bounds themselves are taken.
    EXPECT_EQ(ReadMotion({{1, 1}, "0", "1", "2", "0.1"}).Frames, 2);
    EXPECT_EQ(ReadMotion({{1, 1}, "0", "1", "1000", "600"}).Seconds, 600);
}

}  // namespace
}  // namespace vantorel::testing
