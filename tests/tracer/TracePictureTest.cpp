#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/PictureCheck.h"
#include "support/TraceHelpers.h"
#include "model/DrawMessages.h"

namespace vantorel::testing {
namespace {

// A formula over a domain where the picture went wrong, with its true curve.
struct PictureCase {
    const char* Name;
    const char* Formula;
    DomainPoint MinCorner, MaxCorner;
    TrueCurve Curve;
    // The most polylines the curve's shape needs (dots left out).
    std::size_t MostPolylines;
};

// The polylines that reach more than a pixel from their first point: the
// visible lines. Dots, and the sub-pixel stubs that a walk leaves where a
// curve touches a tile's corner on top of the line through it, are not.
std::size_t LinesOf(const std::vector<Polyline>& polylines, const TDomainRecord& domain) {
    std::size_t lines = 0;
    for (const Polyline& polyline : polylines) {
        double reach = 0;
        for (const DomainPoint& point : polyline) reach = std::max(reach, PixelDistance(domain, polyline[0], point));
        lines += reach > 1 ? 1 : 0;
    }
    return lines;
}

class TracePicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(TracePicture, EveryPointOfTheCurveIsDrawnAndNothingElse) {
    const PictureCase& c = GetParam();
    const TDomainRecord domain = DomainOf(c.MinCorner, c.MaxCorner);
    const std::vector<Polyline> polylines = TraceAsDrawn(c.Formula, domain);
    const PictureFaults faults = MeasurePicture(polylines, domain, c.Curve);
    EXPECT_GT(faults.CurvePoints, 300u);
    EXPECT_LT(faults.WorstPoint, 0.5);
    EXPECT_LT(faults.WorstInside, 1.0);
    EXPECT_LE(faults.WorstMissed, 0.5);
    EXPECT_LE(LinesOf(polylines, domain), c.MostPolylines);
}

INSTANTIATE_TEST_SUITE_P(
    Domains, TracePicture,
    ::testing::Values(
        PictureCase{"SteepCubicOnATallDomain", "y-100x^3", {-3, -2000}, {3, 2000},
                    {[](double x, double y) { return y - 100 * x * x * x; }, {}}, 2},
        PictureCase{"CircleOnScreenOfATallDomain", "x^2+(y/1000)^2-1", {-2, -2000}, {2, 2000},
                    {[](double x, double y) { return x * x + (y / 1000) * (y / 1000) - 1; }, {}}, 3},
        PictureCase{"FlatParabolaOnAHugeDomain", "y-x^2/100000", {0.7, 0.7}, {600000, 500000},
                    {[](double x, double y) { return y - x * x / 100000; }, {}}, 2},
        PictureCase{"DiagonalOnATinyDomain", "y-x", {0, 0}, {1e-13, 1e-13},
                    {[](double x, double y) { return y - x; }, {}}, 2},
        PictureCase{"DiagonalOnAFarTinierDomain", "y-x", {0, 0}, {1e-23, 1e-23},
                    {[](double x, double y) { return y - x; }, {}}, 2},
        PictureCase{"CircleTimesATinyConstant", "(x^2+y^2-1)/10^10", {-2, -2}, {2, 2},
                    {[](double x, double y) { return x * x + y * y - 1; }, {}}, 3},
        PictureCase{"CircleTimesAHugeConstant", "(x^2+y^2-1)*10^300", {-2, -2}, {2, 2},
                    {[](double x, double y) { return x * x + y * y - 1; }, {}}, 3},
        PictureCase{"CircleTimesTheSmallestConstant", "(x^2+y^2-1)*10^(-300)", {-2, -2}, {2, 2},
                    {[](double x, double y) { return x * x + y * y - 1; }, {}}, 3},
        PictureCase{"CircleAsAZeroOfOrderThree", "(x^2+y^2-1)^3", {-2, -2}, {2, 2},
                    {[](double x, double y) { return x * x + y * y - 1; }, {}}, 3},
        PictureCase{"CircleAsAZeroOfOrderFour", "(x^2+y^2-1)^4", {-2, -2}, {2, 2},
                    {[](double x, double y) { return x * x + y * y - 1; }, {}}, 3},
        PictureCase{"DiagonalAsAZeroOfOrderFour", "(x-y)^4", {-2, -2}, {2, 2},
                    {[](double x, double y) { return x - y; }, {}}, 2},
        // 227 zero lines 2.3 pixels apart with a pole between each two: the
        // lines are those of sin(35.6x), which has no poles.
        PictureCase{"DenseLinesBetweenPoles", "tan(35.6x)", {-10, -10}, {10, 10},
                    {[](double x, double) { return std::sin(35.6 * x); }, {}}, 227},
        // Beside the pole at 3.001 both branches run from y = 3 to beyond
        // the panel within a pixel's width: far narrower than any lattice,
        // they are found by following the curve from tile to tile.
        PictureCase{"SteepBranchesBesideAPole", "y-x(x-3)/(x-3.001)", {0, -10}, {6, 10},
                    {[](double x, double y) { return (y - x * (x - 3) / (x - 3.001)) * (x - 3.001); }, {}}, 2}),
    [](const ::testing::TestParamInfo<PictureCase>& param) { return std::string(param.param.Name); });

// sin(x^2+y^2) = cos(xy) is two families of ellipses, x^2 + y^2 -+ xy =
// pi/2 + 2k pi, that cross one another a few pixels apart towards the
// panel's corners. Near a crossing the gradient is small and a step's
// second-order term large: a walk that went on there would land on another
// ellipse and draw a segment across the gap.
TEST(TracePicture, AWalkThatWouldJumpEndsItsPolyline) {
    const TDomainRecord domain = DomainOf({-10, -10}, {10, 10});
    const std::vector<Polyline> polylines = TraceAsDrawn("sin(x^2+y^2)-cos(x*y)", domain);
    const PictureFaults faults = MeasurePicture(
        polylines, domain, {[](double x, double y) { return std::sin(x * x + y * y) - std::cos(x * y); }, {}});
    EXPECT_LT(faults.WorstPoint, 0.5);
    EXPECT_LT(faults.WorstInside, 1.0);
}

TEST(TracePicture, ADomainWhosePixelIsBelowTheNumbersPrecisionIsRefused) {
    struct Case {
        DomainPoint MinCorner, MaxCorner;
        const char* Message;
    };
    const Case cases[] = {
        {{1e15, 0}, {1e15 + 1, 1}, kXRangeBelowPrecision},
        {{0, -1e12 - 0.001}, {1, -1e12}, kYRangeBelowPrecision},
    };
    for (const Case& c : cases) {
        TDrawing drawing;
        EXPECT_EQ(MessageOf([&] { drawing.Draw(c.MinCorner, c.MaxCorner, "x-y"); }), c.Message);
    }
    // Far from 0 but with pixels the numbers still resolve.
    TDrawing drawing;
    EXPECT_EQ(MessageOf([&] { drawing.Draw({1e6, -1e6}, {1e6 + 0.004, -1e6 + 0.004}, "x-y"); }), "");
}

}  // namespace
}  // namespace vantorel::testing
