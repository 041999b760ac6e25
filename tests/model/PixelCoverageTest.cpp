#include <gtest/gtest.h>

#include <cmath>

#include "model/PixelCoverage.h"

namespace vantorel::testing {
namespace {

TEST(RegionShadePixelCoverage, IsTheAreaOfThePixelOnOneSideOfTheLine) {
    const double half = std::sqrt(0.5);
    const struct {
        double nx, ny, distance, share;
    } cases[] = {
        // Along an axis the share grows with the distance.
        {1, 0, 0.1, 0.6},
        {0, -1, -0.25, 0.25},
        {-1, 0, 0.5, 1.0},
        {0, 1, -0.5, 0.0},
        // Through the centre, any way round, is half.
        {0.6, 0.8, 0.0, 0.5},
        {half, -half, 0.0, 0.5},
        // 0.6 u + 0.8 v = 0.05 meets the sides u = -1/2 and u = 1/2 at
        // v = 0.4375 and v = -0.3125: a trapezium of mean height 0.5625.
        {0.6, 0.8, 0.05, 0.5625},
        // 0.6 u + 0.8 v = -0.6 cuts a corner triangle of legs 1/6 and 1/8.
        {0.6, 0.8, -0.6, 0.5 / 6 / 8},
        {-0.8, 0.6, 0.6, 1 - 0.5 / 6 / 8},
        // Along a diagonal, a triangle of legs 0.1 * sqrt(2) from the corner.
        {half, half, -half + 0.1, 0.01},
        // Beyond the corners.
        {half, half, 0.71, 1.0},
        {half, half, -0.71, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CoverageBelowLine(c.nx, c.ny, c.distance), c.share, 1e-12)
            << c.nx << ", " << c.ny << " at " << c.distance;
}

}  // namespace
}  // namespace vantorel::testing
