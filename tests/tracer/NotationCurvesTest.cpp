#include <gtest/gtest.h>

#include <cmath>

#include "support/PictureCheck.h"
#include "support/TraceHelpers.h"

namespace vantorel::testing {
namespace {

// A curve written in the short notation, its zero set in C++ and its
// corners, where the picture checks do not apply.
struct NotationCurve {
    const char* Formula;
    TrueCurve Curve;
};

// The panel's default square, one that is shifted and one stretched along y.
const TDomainRecord kDomains[] = {
    DomainOf({-2, -2}, {2, 2}),
    DomainOf({-1.3, -2.9}, {2.7, 1.1}),
    DomainOf({-1.5, -1.2}, {1.5, 1.2}),
};

void ExpectTracedOnEveryDomain(const NotationCurve& shape) {
    for (const TDomainRecord& domain : kDomains) {
        const PictureFaults faults = MeasurePicture(TraceAsDrawn(shape.Formula, domain), domain, shape.Curve);
        EXPECT_GT(faults.CurvePoints, 300u) << shape.Formula;
        EXPECT_LT(faults.WorstPoint, 0.5) << shape.Formula;
        EXPECT_LT(faults.WorstInside, 1.0) << shape.Formula;
        EXPECT_LE(faults.WorstMissed, 0.5) << shape.Formula;
    }
}

TEST(NotationCurves, BarsDrawTheDiamond) {
    ExpectTracedOnEveryDomain({"|x|+|y|-1",
                               {[](double x, double y) { return std::fabs(x) + std::fabs(y) - 1; },
                                {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}}});
}

TEST(NotationCurves, NegatedExponentAndEDrawTheirCurves) {
    ExpectTracedOnEveryDomain({"y-e^-x^2", {[](double x, double y) { return y - std::exp(-x * x); }, {}}});
}

}  // namespace
}  // namespace vantorel::testing
