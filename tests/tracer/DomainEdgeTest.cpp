#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "support/TraceHelpers.h"
#include "tracer/CurveReach.h"

namespace vantorel::testing {
namespace {

const TDomainRecord kSquare = DomainOf({-2, -2}, {2, 2});

// A curve y = f(x) that ends where f's domain ends, written as x = g(y) for
// y from YLow on, which holds it to the end.
struct EndingCurve {
    const char* Formula;
    std::function<double(double)> G;
    std::function<double(double)> GSlope;
    double YLow;
    DomainPoint End;
};

const EndingCurve kEndingCurves[] = {
    {"y-acos(x)", [](double y) { return std::cos(y); }, [](double y) { return -std::sin(y); }, 0, {1, 0}},
    {"y-asin(x)", [](double y) { return std::sin(y); }, [](double y) { return std::cos(y); }, -M_PI / 2, {-1, -M_PI / 2}},
    {"y-sqrt(x)", [](double y) { return y * y; }, [](double y) { return 2 * y; }, 0, {0, 0}},
    {"y-acosh(x)", [](double y) { return std::cosh(y); }, [](double y) { return std::sinh(y); }, 0, {1, 0}},
};

TEST(DomainEdge, ACurveThatEndsWithItsFunctionsDomainIsDrawnToItsLastPixelAndNoFurther) {
    const double pixel = 4.0 / kDrawGridCells;
    for (const EndingCurve& c : kEndingCurves) {
        const std::vector<Polyline> polylines = TraceAsDrawn(c.Formula, kSquare);
        ASSERT_FALSE(polylines.empty()) << c.Formula;
        double nearestToEnd = INFINITY;
        for (const Polyline& polyline : polylines)
            for (const DomainPoint& p : polyline) {
                nearestToEnd = std::min(nearestToEnd, PixelDistance(kSquare, p, c.End));
                // Not past the end, and on the curve: the distance from
                // x = g(y) across the curve.
                EXPECT_GE(p[1], c.YLow - kOnCurveShare * pixel) << c.Formula << " at " << p[0] << ", " << p[1];
                const double across = std::fabs(p[0] - c.G(p[1])) / std::hypot(1.0, c.GSlope(p[1]));
                EXPECT_LE(across, 2 * kOnCurveShare * pixel) << c.Formula << " at " << p[0] << ", " << p[1];
            }
        EXPECT_LT(nearestToEnd, 1.0) << c.Formula;
    }
}

}  // namespace
}  // namespace vantorel::testing
