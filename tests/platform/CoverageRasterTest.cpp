/*
 * Fills polygons into an 8 x 8 raster and checks how much of a pixel's area they cover, from 0 for
 * none to 255 for all. The shapes try partial pixels, both winding directions, slanted edges,
 * edges far outside the image, overlaps and coordinates that are not numbers. Further tests check
 * the scale, clearing, and the bounds the raster reports for the rows and columns it has touched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/CoverageRaster.h"

namespace vantorel {
namespace {

// The corners run clockwise as seen with y pointing down.
std::vector<TFloatPoint> Box(float left, float top, float right, float bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

struct Expected {
    std::int32_t X;
    std::int32_t Y;
    int Coverage;
};

struct CoverageCase {
    const char* Name;
    std::vector<std::vector<TFloatPoint>> Polygons;
    std::vector<Expected> Pixels;
};

class CoverageRasterTest : public testing::TestWithParam<CoverageCase> {};

// Just the listed pixels are compared, so each case names neighbours that must stay at 0 where
// spilling over matters.
TEST_P(CoverageRasterTest, CoversEachPixelByTheAreaInIt) {
    TCoverageRaster raster(8, 8);
    for (const auto& polygon : GetParam().Polygons) raster.AddPolygon(polygon);
    for (const Expected& pixel : GetParam().Pixels)
        EXPECT_EQ(raster.Coverage(pixel.X, pixel.Y), pixel.Coverage) << pixel.X << ", " << pixel.Y;
}

// A corner with this coordinate makes both edges that meet in it not finite. The polygon added
// after it must still be covered in full.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The expected numbers are the covered area times 256, capped at 255: a half gives 128, a quarter
// 64, three quarters 192. In AcrossRightwards the edge cuts a triangle of area 1/12 from pixel (3,
// 3), and 256 / 12 gives 21. The cap also holds for a shape wound twice.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CoverageRasterTest,
    testing::Values(
        CoverageCase{"HalfCoveredEnds", {Box(2.5f, 1, 5.5f, 2)}, {{1, 1, 0}, {2, 1, 128}, {3, 1, 255}, {4, 1, 255}, {5, 1, 128}, {6, 1, 0}, {3, 0, 0}, {3, 2, 0}}},
        CoverageCase{"QuarterHeight", {Box(1, 3, 3, 3.25f)}, {{1, 3, 64}, {2, 3, 64}}},
        CoverageCase{"CounterClockwise", {{{1, 1}, {1, 2}, {3, 2}, {3, 1}}}, {{1, 1, 255}, {2, 1, 255}, {3, 1, 0}}},
        // The edge x + y = 4 halves the pixels it crosses corner to corner.
        CoverageCase{"Triangle", {{{0, 0}, {4, 0}, {0, 4}}}, {{0, 0, 255}, {3, 0, 128}, {1, 2, 128}, {2, 2, 0}, {0, 3, 128}}},
        CoverageCase{"SlantedEdge", {{{0, 0}, {2, 0}, {4, 1}, {0, 1}}}, {{1, 0, 255}, {2, 0, 192}, {3, 0, 64}}},
        CoverageCase{"FromLeftOfTheImage", {Box(-1e6f, 4, 2.25f, 5)}, {{0, 4, 255}, {1, 4, 255}, {2, 4, 64}, {3, 4, 0}}},
        CoverageCase{"BeyondTheRightEdge", {Box(6.5f, 4, 1e6f, 5)}, {{5, 4, 0}, {6, 4, 128}, {7, 4, 255}}},
        CoverageCase{"FarBeyondEverySide", {Box(-3e38f, 2, 3e38f, 3), {{3, -3e38f}, {4, -3e38f}, {4, 3e38f}}}, {{0, 2, 255}, {7, 2, 255}, {3, 5, 128}, {5, 5, 0}}},
        // Edges that cross both sides of the image, leftwards and rightwards.
        CoverageCase{"AcrossLeftwards", {{{28, 0}, {-20, 8}, {28, 8}}}, {{7, 0, 0}, {7, 4, 255}, {0, 7, 255}, {2, 4, 192}}},
        CoverageCase{"AcrossRightwards", {{{-20, 0}, {-20, 8}, {28, 8}}}, {{0, 0, 0}, {0, 4, 255}, {7, 7, 255}, {3, 3, 21}}},
        CoverageCase{"AboveAndBelowTheImage", {Box(3, -100, 4, 100)}, {{3, 0, 255}, {3, 7, 255}, {2, 5, 0}}},
        CoverageCase{"WoundTwiceIsCoveredOnce", {{{1, 1}, {3, 1}, {3, 2}, {1, 2}, {1, 1}, {3, 1}, {3, 2}, {1, 2}}}, {{1, 1, 255}, {2, 1, 255}}},
        // Polygons laid over each other keep the larger coverage, not the sum.
        CoverageCase{"OverlaidHalvesKeepTheLarger", {Box(2.5f, 1, 4, 2), Box(2.5f, 1, 4, 2), Box(2.75f, 1, 4, 2)}, {{2, 1, 128}, {3, 1, 255}}},
        CoverageCase{"EdgesOnEdges", {Box(1, 1, 2.5f, 2), Box(2.5f, 1, 4, 2)}, {{2, 1, 128}}},
        CoverageCase{"NotFiniteEdgesAreLeftOut", {{{1, 1}, {kNaN, 1}, {3, 2}}, Box(5, 5, 6, 6)}, {{5, 5, 255}}}),
    [](const testing::TestParamInfo<CoverageCase>& shape) { return shape.param.Name; });

TEST(CoverageRaster, TakesPolygonsAtItsScale) {
    // Twice the pixels: a unit square at (1.25, 1) covers device pixels
    // 2.5 to 4.5 across and 2 to 4 down.
    TCoverageRaster raster(8, 8, 2.0);
    raster.AddPolygon(Box(1.25f, 1, 2.25f, 2));
    EXPECT_EQ(raster.Coverage(2, 2), 128);
    EXPECT_EQ(raster.Coverage(3, 3), 255);
    // The square ends at 2.25 * 2 = 4.5, so it covers half of column 4; row 4 is already outside.
    EXPECT_EQ(raster.Coverage(4, 3), 128);
    EXPECT_EQ(raster.Coverage(3, 4), 0);
}

TEST(CoverageRaster, ClearUncoversEveryPixel) {
    TCoverageRaster raster(8, 8);
    raster.AddPolygon(Box(0.5f, 0.5f, 7.5f, 7.5f));
    // Makes sure there is something to clear; on an empty raster the checks below would prove
    // nothing.
    ASSERT_EQ(raster.Coverage(4, 4), 255);
    raster.Clear();
    for (std::int32_t y = 0; y < 8; ++y)
        for (std::int32_t x = 0; x < 8; ++x) EXPECT_EQ(raster.Coverage(x, y), 0) << x << ", " << y;
    // With nothing touched the row range is empty, so a loop from Top up to Bottom does not run.
    EXPECT_GE(raster.Top(), raster.Bottom());
}

// Bottom and Right lie one past the last touched row and column: the box fills rows 3 and 4 and
// columns 2 and 3. Left counts the half-covered column, so 2.5 becomes 2.
TEST(CoverageRaster, TellsTheCoveredSpanOfEachRow) {
    TCoverageRaster raster(8, 8);
    raster.AddPolygon(Box(2.5f, 3, 4, 5));
    EXPECT_EQ(raster.Top(), 3);
    EXPECT_EQ(raster.Bottom(), 5);
    EXPECT_EQ(raster.TouchedIn(4).Left, 2);
    EXPECT_EQ(raster.TouchedIn(4).Right, 4);
}

}  // namespace
}  // namespace vantorel
