#include <gtest/gtest.h>

#include <vector>

#include "export/StillTimes.h"

namespace vantorel {
namespace {

TEST(FrameEnds, AddUpToTheWholeMotionInWholeTicks) {
    const struct {
        std::int32_t Count;
        double FrameSeconds;
        std::int32_t Ticks;
        std::vector<std::int32_t> Ends;
    } cases[] = {
        {3, 1.0 / 3, 100, {33, 67, 100}},
        {4, 0.25, 1000, {250, 500, 750, 1000}},
        {5, 4.0 / 48, 100, {8, 17, 25, 33, 42}},
        // Frames shorter than a tick still last one each.
        {4, 0.001, 100, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(StillEnds(c.Count, c.FrameSeconds, c.Ticks), c.Ends) << c.FrameSeconds;
}

}  // namespace
}  // namespace vantorel
