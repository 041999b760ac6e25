#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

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

// The picture check finds the true curve by sign changes on a lattice of
// half pixels, so a curve that runs along a lattice line, where G is 0, is
// found nowhere: the square's sides are, on the domains above. These take
// them off the lattice, one nearly centred and one stretched.
const TDomainRecord kOffLatticeDomains[] = {
    DomainOf({-2.1, -1.9}, {1.9, 2.1}),
    DomainOf({-1.37, -1.13}, {1.63, 1.27}),
};

template <class Domains>
void ExpectTracedOn(const Domains& domains, const NotationCurve& shape) {
    for (const TDomainRecord& domain : domains) {
        const PictureFaults faults = MeasurePicture(TraceAsDrawn(shape.Formula, domain), domain, shape.Curve);
        const std::string where = std::string(shape.Formula) + " from (" + std::to_string(domain.MinCorner[0]) +
                                  ", " + std::to_string(domain.MinCorner[1]) + ")";
        EXPECT_GT(faults.CurvePoints, 300u) << where;
        EXPECT_LT(faults.WorstPoint, 0.5) << where;
        EXPECT_LT(faults.WorstInside, 1.0) << where;
        EXPECT_LE(faults.WorstMissed, 0.5) << where;
    }
}

void ExpectTracedOnEveryDomain(const NotationCurve& shape) { ExpectTracedOn(kDomains, shape); }

TEST(NotationCurves, BarsDrawTheDiamond) {
    ExpectTracedOnEveryDomain({"|x|+|y|-1",
                               {[](double x, double y) { return std::fabs(x) + std::fabs(y) - 1; },
                                {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}}});
}

TEST(NotationCurves, MaxOfBarsDrawsTheSquare) {
    ExpectTracedOn(kOffLatticeDomains,
                   {"max(|x|,|y|)-1",
                    {[](double x, double y) { return std::max(std::fabs(x), std::fabs(y)) - 1; },
                     {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}}});
}

TEST(NotationCurves, MinOfTwoCirclesDrawsTheirUnion) {
    ExpectTracedOnEveryDomain({"min((x-0.5)^2+y^2,(x+0.5)^2+y^2)-1",
                               {[](double x, double y) {
                                    return std::min((x - 0.5) * (x - 0.5), (x + 0.5) * (x + 0.5)) + y * y - 1;
                                },
                                {{0, std::sqrt(0.75)}, {0, -std::sqrt(0.75)}}}});
}

TEST(NotationCurves, NegatedExponentAndEDrawTheirCurves) {
    ExpectTracedOnEveryDomain({"y-e^-x^2", {[](double x, double y) { return y - std::exp(-x * x); }, {}}});
}

// The cube root is real on both sides of 0, where its slope is infinite.
TEST(NotationCurves, CubeRootDrawsItsCurveThroughTheOrigin) {
    ExpectTracedOnEveryDomain({"y-cbrt(x)", {[](double x, double y) { return y - std::cbrt(x); }, {{0, 0}}}});
}

}  // namespace
}  // namespace vantorel::testing
