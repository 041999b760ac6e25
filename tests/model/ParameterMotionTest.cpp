#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/ParameterMotion.h"

namespace vantorel::testing {
namespace {

using TClock = TParameterMotion::TClock;
using std::chrono::milliseconds;

const TClock::time_point kStart{};

TParameterRange Range(double min, double max, std::optional<double> step = std::nullopt) {
    return {min, max, step, {}};
}

TEST(ParameterMotion, SweepsTheRangeInTheSettingsSecondsFromItsValue) {
    const TParameterMotion motion(Range(0, 10), 2.5, {TMotionMode::Loop, 4.0}, kStart);
    const struct {
        std::int64_t ms;
        double value;
    } cases[] = {{0, 2.5}, {1000, 5.0}, {2000, 7.5}, {3000, 10.0}, {3400, 1.0}, {7000, 10.0}, {7200, 0.5}};
    for (const auto& c : cases) EXPECT_NEAR(motion.ValueAt(kStart + milliseconds(c.ms)), c.value, 1e-12) << c.ms;
}

TEST(ParameterMotion, BackAndForthTurnsAtEachEnd) {
    const TParameterMotion motion(Range(-1, 1), -1, {TMotionMode::BackAndForth, 2.0}, kStart);
    const struct {
        std::int64_t ms;
        double value;
    } cases[] = {{0, -1}, {1000, 0}, {2000, 1}, {3000, 0}, {4000, -1}, {5000, 0}};
    for (const auto& c : cases) EXPECT_NEAR(motion.ValueAt(kStart + milliseconds(c.ms)), c.value, 1e-12) << c.ms;
}

TEST(ParameterMotion, ARangesStepIsKept) {
    const TParameterMotion motion(Range(0, 1, 0.25), 0, {TMotionMode::Loop, 1.0}, kStart);
    for (std::int64_t ms = 0; ms < 2000; ms += 37) {
        const double steps = motion.ValueAt(kStart + milliseconds(ms)) / 0.25;
        EXPECT_EQ(steps, std::nearbyint(steps)) << ms;
    }
}

TEST(ParameterMotion, AValueOutsideTheRangeStartsAtItsNearerEnd) {
    EXPECT_EQ(TParameterMotion(Range(0, 1), 7, {}, kStart).ValueAt(kStart), 1);
    EXPECT_EQ(TParameterMotion(Range(0, 1), -7, {}, kStart).ValueAt(kStart), 0);
    EXPECT_EQ(TParameterMotion(DefaultMotionRange(), 100, {}, kStart).ValueAt(kStart), 2 * std::numbers::pi);
}

// New settings take the motion on from where it is, at the new pace.
TEST(ParameterMotion, RetimedItGoesOnFromWhereItIs) {
    TParameterMotion motion(Range(0, 8), 0, {TMotionMode::Loop, 8.0}, kStart);
    motion.Retime({TMotionMode::Loop, 2.0}, kStart + milliseconds(2000));
    EXPECT_NEAR(motion.ValueAt(kStart + milliseconds(2000)), 2.0, 1e-12);
    EXPECT_NEAR(motion.ValueAt(kStart + milliseconds(2500)), 4.0, 1e-12);
}

}  // namespace
}  // namespace vantorel::testing
