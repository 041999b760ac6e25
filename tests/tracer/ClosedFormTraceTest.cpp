#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "support/TraceHelpers.h"
#include "tracer/CurveFormula.h"
#include "tracer/CurveReach.h"
#include "tracer/FVantorelLine.h"

namespace vantorel::testing {
namespace {

const TDomainRecord kSquare = DomainOf({-2, -2}, {2, 2});

// The unit circle times exp(K x), written out: its value, exact
// derivatives and an interval over boxes, with no generated code at all.
class ScaledCircle final : public TCurveFormula {
public:
    explicit ScaledCircle(double k) : K(k) {}

    double Value(const DomainPoint& p) const override { return std::exp(K * p[0]) * Circle(p); }

    void Gradient(const DomainPoint& p, std::array<double, 2>& g) const override {
        const double e = std::exp(K * p[0]);
        g = {e * (K * Circle(p) + 2 * p[0]), e * 2 * p[1]};
    }

    void SecondOrder(const DomainPoint& p, double& value, std::array<double, 2>& g,
                     std::array<double, 4>& h) const override {
        const double e = std::exp(K * p[0]);
        value = e * Circle(p);
        Gradient(p, g);
        const double fxy = e * 2 * K * p[1];
        h = {e * (K * K * Circle(p) + 4 * K * p[0] + 2), fxy, fxy, 2 * e};
    }

    bool IsDefinedAt(const DomainPoint&) const override { return true; }

    TBoxValue OverBox(TInterval x, TInterval y) const override {
        const TInterval circle = IntegerPower(x, 2) + IntegerPower(y, 2) - TInterval::Point(1);
        // exp is increasing: its ends at K x's ends, a few doubles outward
        // for the library's rounding.
        const double a = K * (K >= 0 ? x.Low : x.High);
        const double b = K * (K >= 0 ? x.High : x.Low);
        const TInterval factor{RoundDown(std::exp(a), 4), RoundUp(std::exp(b), 4)};
        return TBoxValue::EverywhereContinuous(factor * circle);
    }

private:
    static double Circle(const DomainPoint& p) { return p[0] * p[0] + p[1] * p[1] - 1; }
    double K;
};

TEST(ClosedFormTrace, ACircleInClosedFormIsDrawnWholeAndOnlyOnItsCurve) {
    // The tracer knows formulas only through their interface: a closed form
    // is traced as compiled code is, and a positive factor that varies by
    // e^40 over the panel changes nothing of where points are drawn.
    const double pixel = 4.0 / kDrawGridCells;
    for (const double k : {0.0, 10.0, -10.0}) {
        const ScaledCircle formula(k);
        const auto tracer = std::make_unique<TVantorelLine>();
        RecordingSink sink(kSquare);
        tracer->TraceCurve(formula, sink.InRangeCallback(), sink.RecordNodeCallback(), kSquare.TraceStep,
                           kSquare.MinCorner, kSquare.MaxCorner, kDrawSeedCells, kDrawGridCells);
        ASSERT_FALSE(sink.Polylines.empty()) << "k = " << k;
        std::vector<bool> reached(360, false);
        for (const Polyline& polyline : sink.Polylines)
            for (const DomainPoint& p : polyline) {
                EXPECT_LE(std::fabs(std::hypot(p[0], p[1]) - 1), 2 * kOnCurveShare * pixel) << "k = " << k;
                const double degrees = std::atan2(p[1], p[0]) * 180 / M_PI;
                reached[static_cast<std::size_t>(std::fmod(degrees + 360, 360.0))] = true;
            }
        EXPECT_EQ(std::count(reached.begin(), reached.end(), false), 0) << "k = " << k;
    }
}

}  // namespace
}  // namespace vantorel::testing
