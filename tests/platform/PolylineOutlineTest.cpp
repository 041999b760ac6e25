/*
 * Checks the polygon that PolylineOutline builds around a polyline of a given width and miter
 * limit. The tests look for expected corner points, compare the enclosed area or measure how far a
 * join reaches, and do not fix the order of the points. Most lines are axis-parallel so that the
 * expected corners can be worked out by hand; the join tests turn the second segment by an angle
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/PolylineOutline.h"

namespace vantorel {
namespace {

// The signed area of a simple polygon (shoelace formula).
double Area(const std::vector<TFloatPoint>& polygon) {
    // The modulo joins the last point to the first, and an empty polygon gives 0 without reaching
    // it. The coordinates are widened to double before they are multiplied. The sign depends on
    // the direction of travel, so callers take fabs.
    double twice = 0.0;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const TFloatPoint& a = polygon[k];
        const TFloatPoint& b = polygon[(k + 1) % polygon.size()];
        twice += double{a.X} * b.Y - double{b.X} * a.Y;
    }
    return 0.5 * twice;
}

double Distance(TFloatPoint a, TFloatPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// Compares with a tolerance, because the outline's points are computed in float.
bool Contains(const std::vector<TFloatPoint>& polygon, TFloatPoint point) {
    for (const TFloatPoint& p : polygon)
        if (Distance(p, point) < 1e-5) return true;
    return false;
}

TEST(PolylineOutline, OfOneSegmentIsItsRectangleWithButtEnds) {
    const std::vector<TFloatPoint> line{{2, 5}, {12, 5}};
    const std::vector<TFloatPoint> outline = PolylineOutline(line, 1.0f, 4.0f);
    ASSERT_EQ(outline.size(), 4u);
    for (const TFloatPoint corner : {TFloatPoint{2, 4.5f}, TFloatPoint{12, 4.5f}, TFloatPoint{12, 5.5f},
                                     TFloatPoint{2, 5.5f}})
        EXPECT_TRUE(Contains(outline, corner)) << corner.X << ", " << corner.Y;
    // The segment is 10 long and 1 wide; butt ends add nothing beyond x 2 and x 12.
    EXPECT_NEAR(std::fabs(Area(outline)), 10.0, 1e-5);
}

TEST(PolylineOutline, RightAngleGetsAMiterCorner) {
    const std::vector<TFloatPoint> corner{{0, 0}, {10, 0}, {10, 10}};
    const std::vector<TFloatPoint> outline = PolylineOutline(corner, 2.0f, 4.0f);
    // Outer corner of the miter, and the inner side through the vertex.
    EXPECT_TRUE(Contains(outline, {11, -1}));
    // With half a width of 1 the inner offset lines would cross at (9, 1), but the point looked
    // for is the vertex itself.
    EXPECT_TRUE(Contains(outline, {10, 0}));
    // The butt ends.
    EXPECT_TRUE(Contains(outline, {0, -1}));
    EXPECT_TRUE(Contains(outline, {0, 1}));
    // The line ends at (10, 10) going along y, so its butt end spreads by 1 in x, to 9 and 11.
    EXPECT_TRUE(Contains(outline, {9, 10}));
    EXPECT_TRUE(Contains(outline, {11, 10}));
}

struct JoinCase {
    const char* Name;
    double TurnDegrees;  // how far the second segment turns from the first
    bool Mitered;
};

class JoinTest : public testing::TestWithParam<JoinCase> {};

// A miter reaches halfWidth / cos(turn / 2) from the vertex: at limit 4 it is
// kept up to a turn of about 151 degrees and bevelled beyond.
TEST_P(JoinTest, MiterWithinTheLimitBevelBeyond) {
    const JoinCase& c = GetParam();
    const double turn = c.TurnDegrees * std::acos(-1.0) / 180.0;
    const TFloatPoint vertex{20, 20};
    // The first segment runs along +x into the vertex, so the turn is also the direction of the
    // second one. Both are 20 long.
    const std::vector<TFloatPoint> polyline{
        {0, 20}, vertex, {static_cast<float>(20 + 20 * std::cos(turn)), static_cast<float>(20 + 20 * std::sin(turn))}};
    const float halfWidth = 1.0f;
    const std::vector<TFloatPoint> outline = PolylineOutline(polyline, 2 * halfWidth, 4.0f);

    // The join's points; the butt ends lie 20 away.
    double farthest = 0.0;
    // Butt corners lie about 20.02 from the vertex and a kept miter at most 4, so 10 separates
    // them.
    for (const TFloatPoint& p : outline)
        if (Distance(p, vertex) < 10) farthest = std::max(farthest, Distance(p, vertex));
    // A turn of 140 degrees gives 1 / cos 70 = 2.92, within the limit; 160 gives 1 / cos 80 =
    // 5.76, beyond it. At 180 the cosine is a tiny positive number, so the reach is huge but
    // finite.
    const double miterReach = halfWidth / std::cos(turn / 2);
    if (c.Mitered) {
        EXPECT_NEAR(farthest, miterReach, 1e-4);
    } else {
        // The bevel's corners are the ends of the two offset lines, each half a width from the
        // vertex.
        EXPECT_NEAR(farthest, halfWidth, 1e-4);
        EXPECT_GT(miterReach, 4 * halfWidth);
    }
}

INSTANTIATE_TEST_SUITE_P(Joins, JoinTest,
                         testing::Values(JoinCase{"Gentle", 20, true}, JoinCase{"Right", 90, true},
                                         JoinCase{"Sharp", 140, true}, JoinCase{"BeyondTheLimit", 160, false},
                                         JoinCase{"Reversal", 180, false}),
                         [](const testing::TestParamInfo<JoinCase>& testCase) { return testCase.param.Name; });

TEST(PolylineOutline, SkipsRepeatedPoints) {
    // A repeated point makes a segment of length zero, which has no direction to offset from.
    // Without the repeats this is the straight line from x 2 to 12, so the area is 10 again.
    const std::vector<TFloatPoint> repeated{{2, 5}, {2, 5}, {7, 5}, {7, 5}, {12, 5}};
    const std::vector<TFloatPoint> outline = PolylineOutline(repeated, 1.0f, 4.0f);
    EXPECT_NEAR(std::fabs(Area(outline)), 10.0, 1e-5);
}

TEST(PolylineOutline, IsEmptyWithoutTwoDistinctPoints) {
    EXPECT_TRUE(PolylineOutline(std::vector<TFloatPoint>{{3, 3}}, 1.0f, 4.0f).empty());
    // Two equal points collapse into one, which has no direction either.
    EXPECT_TRUE(PolylineOutline(std::vector<TFloatPoint>{{3, 3}, {3, 3}}, 1.0f, 4.0f).empty());
    EXPECT_TRUE(PolylineOutline(std::vector<TFloatPoint>{}, 1.0f, 4.0f).empty());
}

}  // namespace
}  // namespace vantorel
