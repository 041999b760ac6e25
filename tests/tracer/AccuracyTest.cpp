#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "support/TraceHelpers.h"

namespace vantorel::testing {
namespace {

const TDomainRecord kSquare = DomainOf({-2, -2}, {2, 2});

using Function = double (*)(double x, double y);
using Curve = DomainPoint (*)(double t);

// The parameter runs from From to To, both included. A branch may leave the square, as samples
// outside it are skipped.
struct Branch {
    Curve At;
    double From, To;
};

// A curve with known zero set: F and its gradient written out, the zero set
// as parametrised branches, and the singular points.
struct KnownCurve {
    // The tracer sees just this text. F, Fx and Fy must state the same function by hand, so that
    // the expected curve doesn't depend on the evaluator under test.
    const char* Formula;
    Function F, Fx, Fy;
    std::vector<Branch> Branches;
    std::vector<DomainPoint> SingularPoints;
};

// Near a singular point, in pixels, neither check applies.
constexpr double kSingularRadius = 4.0;

// x^2 - y^2 = 0.5: x = +-a cosh(u), y = a sinh(u), up to |y| = 2.
const double kA = std::sqrt(0.5);
// Solves a sinh(u) = 2: asinh(2 / 0.7071) is about 1.763. There x is sqrt(4.5), about 2.12, so
// each branch leaves the square through its side before the parameter ends.
const double kHyperbolaEnd = std::asinh(2 / kA);

// The right loop of (x^2 + y^2)^2 = 2 (x^2 - y^2), where r^2 = 2 cos(2 theta).
DomainPoint Lemniscate(double theta) {
    // Real only where cos(2 theta) isn't negative, hence the branches' range of -pi/4 to pi/4. At
    // both ends r falls to 0, the singular point, and at theta = 0 it is sqrt(2).
    const double r = std::sqrt(2 * std::cos(2 * theta));
    return {r * std::cos(theta), r * std::sin(theta)};
}

// The last two curves cross themselves where both derivatives vanish, at (0, 0) and (0.3, 0.2), so
// these points must be listed as singular. The cubic's range ends at 1.3 because 1.3^3 = 2.197 is
// already above the square.
std::vector<KnownCurve> KnownCurves() {
    return {
        {"x^2+y^2-1",
         [](double x, double y) { return x * x + y * y - 1; },
         [](double x, double) { return 2 * x; },
         [](double, double y) { return 2 * y; },
         {{[](double t) { return DomainPoint{std::cos(t), std::sin(t)}; }, 0, 2 * M_PI}},
         {}},
        {"x^2-y^2-0.5",
         [](double x, double y) { return x * x - y * y - 0.5; },
         [](double x, double) { return 2 * x; },
         [](double, double y) { return -2 * y; },
         {{[](double u) { return DomainPoint{kA * std::cosh(u), kA * std::sinh(u)}; }, -kHyperbolaEnd,
           kHyperbolaEnd},
          {[](double u) { return DomainPoint{-kA * std::cosh(u), kA * std::sinh(u)}; }, -kHyperbolaEnd,
           kHyperbolaEnd}},
         {}},
        {"x^3-y",
         [](double x, double y) { return x * x * x - y; },
         [](double x, double) { return 3 * x * x; },
         [](double, double) { return -1.0; },
         {{[](double t) { return DomainPoint{t, t * t * t}; }, -1.3, 1.3}},
         {}},
        {"(x^2+y^2)^2-2(x^2-y^2)",
         [](double x, double y) { return (x * x + y * y) * (x * x + y * y) - 2 * (x * x - y * y); },
         [](double x, double y) { return 4 * x * (x * x + y * y) - 4 * x; },
         [](double x, double y) { return 4 * y * (x * x + y * y) + 4 * y; },
         {{Lemniscate, -M_PI / 4, M_PI / 4},
          {[](double t) { return DomainPoint{-Lemniscate(t)[0], Lemniscate(t)[1]}; }, -M_PI / 4, M_PI / 4}},
         {{0, 0}}},
        {"(x-0.3)(y-0.2)",
         [](double x, double y) { return (x - 0.3) * (y - 0.2); },
         [](double, double y) { return y - 0.2; },
         [](double x, double) { return x - 0.3; },
         {{[](double t) { return DomainPoint{0.3, t}; }, -2, 2},
          {[](double t) { return DomainPoint{t, 0.2}; }, -2, 2}},
         {{0.3, 0.2}}},
    };
}

bool NearSingularPoint(const KnownCurve& curve, const DomainPoint& point) {
    for (const DomainPoint& singular : curve.SingularPoints)
        if (PixelDistance(kSquare, point, singular) < kSingularRadius) return true;
    return false;
}

// Distance in pixels from the point to the true curve, by Newton steps along
// the written-out gradient.
double PixelsFromCurve(const KnownCurve& curve, const DomainPoint& point) {
    // Each step moves by f / |gradient| against the gradient. For the circle, (1.01, 0) has f =
    // 0.0201 and gradient 2.02, so x drops by 0.00995 to about 1.00005, and the next steps close
    // the rest.
    DomainPoint q = point;
    for (int step = 0; step < 50; ++step) {
        const double gx = curve.Fx(q[0], q[1]);
        const double gy = curve.Fy(q[0], q[1]);
        const double f = curve.F(q[0], q[1]);
        const double g2 = gx * gx + gy * gy;
        // A zero gradient would divide by zero. The limit of 50 steps ends the loop where rounding
        // keeps f from reaching exactly 0.
        if (f == 0 || g2 == 0) break;
        q = {q[0] - f * gx / g2, q[1] - f * gy / g2};
    }
    return PixelDistance(kSquare, point, q);
}

// Projects the point onto the line and clamps the foot to the segment. From (13, 4) to the segment
// (0, 0)-(10, 0), s = 1.3 becomes 1 and the distance is hypot(3, 4) = 5. A segment of no length
// counts as its one point.
double SegmentDistance(double px, double py, const TFloatPoint& a, const TFloatPoint& b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    double s = length2 > 0 ? ((px - a.X) * dx + (py - a.Y) * dy) / length2 : 0;
    s = std::clamp(s, 0.0, 1.0);
    return std::hypot(px - (a.X + s * dx), py - (a.Y + s * dy));
}

TEST(TraceAccuracy, RecordedPointsLieOnTheCurve) {
    for (const KnownCurve& curve : KnownCurves()) {
        const std::vector<Polyline> polylines = TraceAsDrawn(curve.Formula, kSquare);
        // Without this, an empty trace would leave worst at 0 and pass.
        ASSERT_FALSE(polylines.empty()) << curve.Formula;
        double worst = 0;
        for (const Polyline& polyline : polylines)
            for (const DomainPoint& point : polyline)
                if (!NearSingularPoint(curve, point)) worst = std::max(worst, PixelsFromCurve(curve, point));
        // At 132 pixels a unit, 0.01 pixels is about 0.00008 in the domain.
        EXPECT_LT(worst, 0.01) << curve.Formula;
    }
}

TEST(TraceAccuracy, EveryPixelTheCurveCrossesIsNearAPolyline) {
    for (const KnownCurve& curve : KnownCurves()) {
        std::vector<std::pair<TFloatPoint, TFloatPoint>> segments;
        for (const Polyline& polyline : TraceAsDrawn(curve.Formula, kSquare)) {
            // The first point is paired with itself, so that a polyline of a single point still
            // gives a segment to measure against.
            for (std::size_t n = 0; n < polyline.size(); ++n)
                segments.push_back({kSquare.FromDomainToPanelF(polyline[n > 0 ? n - 1 : 0]),
                                    kSquare.FromDomainToPanelF(polyline[n])});
        }
        // The pixels the true curve crosses, from samples far less than a pixel apart.
        std::set<std::pair<int, int>> pixels;
        for (const Branch& branch : curve.Branches) {
            // The circle is 2 pi x 132, about 829 pixels long, which puts its samples some 0.02
            // pixels apart.
            const int samples = 40000;
            for (int n = 0; n <= samples; ++n) {
                const DomainPoint point = branch.At(branch.From + (branch.To - branch.From) * n / samples);
                double margin;
                if (!kSquare.InRange2DLine(margin, point) || NearSingularPoint(curve, point)) continue;
                const TFloatPoint panel = kSquare.FromDomainToPanelF(point);
                pixels.insert({static_cast<int>(std::floor(panel.X)), static_cast<int>(std::floor(panel.Y))});
            }
        }
        // Guards against a pass with next to nothing checked, as when most samples are skipped.
        ASSERT_GT(pixels.size(), 500u) << curve.Formula;
        int missed = 0;
        for (const auto& [column, row] : pixels) {
            double nearest = 1e9;
            for (const auto& [a, b] : segments)
                nearest = std::min(nearest, SegmentDistance(column + 0.5, row + 0.5, a, b));
            // Measured from the pixel's centre, which may itself be up to 0.71 pixels from the
            // curve crossing that pixel. That leaves about 0.8 for the polyline's own departure.
            if (nearest > 1.5) {
                ++missed;
                ADD_FAILURE() << curve.Formula << ": pixel " << column << ", " << row << " is " << nearest
                              << " pixels from every polyline";
                // The sixth miss ends the reports for this curve; the next curve is still checked.
                if (missed > 5) break;
            }
        }
    }
}

}  // namespace
}  // namespace vantorel::testing
