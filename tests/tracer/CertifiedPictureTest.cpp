#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/PictureCheck.h"
#include "support/TraceHelpers.h"
#include "tracer/CurveReach.h"

namespace vantorel::testing {
namespace {

// A hard curve over a domain, with its zero set written out.
struct HardCurve {
    const char* Name;
    const char* Formula;
    DomainPoint MinCorner, MaxCorner;
    TrueCurve Curve;
};

// Ovals a pixel or two across, branches a pixel and a half apart, lines
// between poles, a hyperbola whose branches nearly touch, and curves that
// the panel's size makes steep or flat: every one drawn in full, and
// nothing else.
const HardCurve kHardCurves[] = {
    {"DenseOvals", "sin(20x)sin(20y)-0.97", {-2, -2}, {2, 2},
     {[](double x, double y) { return std::sin(20 * x) * std::sin(20 * y) - 0.97; }, {}}},
    {"NearTouchingCircles", "(x^2+y^2-1)(x^2+y^2-1.025)", {-2, -2}, {2, 2},
     {[](double x, double y) { return (x * x + y * y - 1) * (x * x + y * y - 1.025); }, {}}},
    {"CirclesTwoThirdsOfAPixelApart", "(x^2+y^2-1)(x^2+y^2-1.01)", {-2, -2}, {2, 2},
     {[](double x, double y) { return (x * x + y * y - 1) * (x * x + y * y - 1.01); }, {}}},
    {"TangentWithPoles", "y-tan(4x)", {-2, -2}, {2, 2},
     {[](double x, double y) { return (y - std::tan(4 * x)) * std::cos(4 * x); }, {}}},
    {"HyperbolaWithASubPixelGap", "x^2-y^2-0.00001", {-2, -2}, {2, 2},
     {[](double x, double y) { return x * x - y * y - 0.00001; }, {{0, 0}}}},
    {"ExponentialFarOut", "y-exp(x)", {-5, -5}, {40, 5},
     {[](double x, double y) { return x < 700 ? y - std::exp(x) : -1.0; }, {}}},
    {"CircleTimesAGrowingExponential", "exp(10x)*(x^2+y^2-1)", {-2, -2}, {2, 2},
     {[](double x, double y) { return x * x + y * y - 1; }, {}}},
    {"CircleTimesAHugeNumber", "1e306*(x^2+y^2-1)", {-2, -2}, {2, 2},
     {[](double x, double y) { return x * x + y * y - 1; }, {}}},
    // Beside the x axis sqrt|y| has a slope without bound, which makes
    // points off the curve look near it.
    {"ASlopeWithoutBoundBesideAnAxis", "sqrt(abs(y))+x^2-1", {-2, -2}, {2, 2},
     {[](double x, double y) { return std::sqrt(std::fabs(y)) + x * x - 1; }, {}}},
    // Two lines 0.7 pixels apart along the side between two tiles
    // (x = -2 + 18 * 4/37), 0.3 and 1 pixel from it.
    {"TwoLinesAlongATileSide", "(x+0.0517813)*(x+0.0464782)", {-2, -2}, {2, 2},
     {[](double x, double) { return (x + 0.0517813) * (x + 0.0464782); }, {}}},
    // Both branches beside the pole are under a pixel wide over most of
    // the panel's height.
    {"SteepBranchesOverTheWholePanel", "y-x*(x-3)/(x-3.001)", {-10, -10}, {10, 10},
     {[](double x, double y) { return y * (x - 3.001) - x * (x - 3); }, {}}},
};

class CertifiedPicture : public ::testing::TestWithParam<HardCurve> {};

TEST_P(CertifiedPicture, EveryCrossingOfAnEighthPixelGridIsDrawnAndEveryVertexIsOnTheCurve) {
    const HardCurve& c = GetParam();
    const TDomainRecord domain = DomainOf(c.MinCorner, c.MaxCorner);
    const std::vector<Polyline> polylines = TraceAsDrawn(c.Formula, domain);
    const PictureFaults faults = MeasurePicture(polylines, domain, c.Curve, 0.125);
    EXPECT_GT(faults.CurvePoints, 300u);
    EXPECT_LT(faults.WorstPoint, 0.5);
    EXPECT_LE(faults.WorstMissed, 0.5);

    // Each vertex passes the check the tracer decided it by, at the vertex.
    const auto evaluator = Compile(c.Formula);
    for (const Polyline& polyline : polylines)
        for (const DomainPoint& point : polyline) {
            double value;
            std::array<double, 2> gradient;
            std::array<double, 4> hessian;
            evaluator->EvalSecondOrder(point, value, gradient, hessian);
            // In panel pixels on each axis.
            const double unitX = (domain.MaxCorner[0] - domain.MinCorner[0]) / kDrawGridCells;
            const double unitY = (domain.MaxCorner[1] - domain.MinCorner[1]) / kDrawGridCells;
            const std::array<double, 2> inPixels{gradient[0] * unitX, gradient[1] * unitY};
            const std::array<double, 4> hessianInPixels{hessian[0] * unitX * unitX, hessian[1] * unitX * unitY,
                                                        hessian[2] * unitY * unitX, hessian[3] * unitY * unitY};
            ASSERT_LE(DistanceToCurve(value, inPixels, hessianInPixels), 2 * kOnCurveShare)
                << c.Name << " at " << point[0] << ", " << point[1];
        }
}

INSTANTIATE_TEST_SUITE_P(HardCurves, CertifiedPicture, ::testing::ValuesIn(kHardCurves),
                         [](const ::testing::TestParamInfo<HardCurve>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace vantorel::testing
