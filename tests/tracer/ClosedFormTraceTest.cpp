#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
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

// The line x = 0 as a formula whose values carry rounding noise of up to
// `Noise`, which its intervals own to: F at a point is only known to within
// that, so Newton's steps cannot settle nearer.
class NoisyLine final : public TCurveFormula {
public:
    explicit NoisyLine(double noise) : Noise(noise) {}

    double Value(const DomainPoint& p) const override { return p[0] + Noise * std::sin(1e7 * (p[0] + 2 * p[1])); }
    void Gradient(const DomainPoint&, std::array<double, 2>& g) const override { g = {1, 0}; }
    void SecondOrder(const DomainPoint& p, double& value, std::array<double, 2>& g,
                     std::array<double, 4>& h) const override {
        value = Value(p);
        g = {1, 0};
        h = {0, 0, 0, 0};
    }
    bool IsDefinedAt(const DomainPoint&) const override { return true; }
    TBoxValue OverBox(TInterval x, TInterval) const override {
        return TBoxValue::EverywhereContinuous({RoundDown(x.Low - Noise, 4), RoundUp(x.High + Noise, 4)});
    }

private:
    double Noise;
};

TEST(ClosedFormTrace, WhereRoundingHidesTheZeroAPointWithinWhatItAllowsIsOnTheCurve) {
    // The noise is a sixth of a pixel, twenty times the share of a pixel
    // that a point must otherwise come within.
    const double pixel = 4.0 / kDrawGridCells;
    const NoisyLine formula(pixel / 6);
    const auto tracer = std::make_unique<TVantorelLine>();
    RecordingSink sink(kSquare);
    tracer->TraceCurve(formula, sink.InRangeCallback(), sink.RecordNodeCallback(), kSquare.TraceStep(),
                       kSquare.MinCorner(), kSquare.MaxCorner(), kDrawSeedGrid, kDrawCellGrid);
    // The line is drawn over the panel's whole height: every pixel row
    // between -2 and 2 is passed by a segment.
    std::vector<bool> reached(kDrawGridCells, false);
    const auto row = [&](double y) { return std::clamp(static_cast<int>((y + 2) / pixel), 0, kDrawGridCells - 1); };
    for (const Polyline& polyline : sink.Polylines)
        for (std::size_t k = 0; k < polyline.size(); ++k) {
            const DomainPoint& p = polyline[k];
            EXPECT_LE(std::fabs(p[0]), pixel / 2) << p[0] << ", " << p[1];
            const DomainPoint& next = polyline[std::min(k + 1, polyline.size() - 1)];
            for (int r = std::min(row(p[1]), row(next[1])); r <= std::max(row(p[1]), row(next[1])); ++r)
                reached[static_cast<std::size_t>(r)] = true;
        }
    EXPECT_EQ(std::count(reached.begin(), reached.end(), false), 0);
}

TEST(ClosedFormTrace, ACircleInClosedFormIsDrawnWholeAndOnlyOnItsCurve) {
    // The tracer knows formulas only through their interface: a closed form
    // is traced as compiled code is, and a positive factor that varies by
    // e^40 over the panel changes nothing of where points are drawn.
    const double pixel = 4.0 / kDrawGridCells;
    for (const double k : {0.0, 10.0, -10.0}) {
        const ScaledCircle formula(k);
        const auto tracer = std::make_unique<TVantorelLine>();
        RecordingSink sink(kSquare);
        tracer->TraceCurve(formula, sink.InRangeCallback(), sink.RecordNodeCallback(), kSquare.TraceStep(),
                           kSquare.MinCorner(), kSquare.MaxCorner(), kDrawSeedGrid, kDrawCellGrid);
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

// The unit circle, which asks for the trace to be cancelled at its n-th
// value and counts the values asked for after that: a formula that costs
// much a call ends its trace soon after a cancel.
class CancellingCircle final : public TCurveFormula {
public:
    explicit CancellingCircle(std::int64_t cancelAt) : CancelAt(cancelAt) {}

    double Value(const DomainPoint& p) const override {
        if (++Calls == CancelAt) Cancel = true;
        return p[0] * p[0] + p[1] * p[1] - 1;
    }
    void Gradient(const DomainPoint& p, std::array<double, 2>& g) const override { g = {2 * p[0], 2 * p[1]}; }
    void SecondOrder(const DomainPoint& p, double& value, std::array<double, 2>& g,
                     std::array<double, 4>& h) const override {
        value = Value(p);
        Gradient(p, g);
        h = {2, 0, 0, 2};
    }
    bool IsDefinedAt(const DomainPoint&) const override { return true; }
    TBoxValue OverBox(TInterval x, TInterval y) const override {
        return TBoxValue::EverywhereContinuous(IntegerPower(x, 2) + IntegerPower(y, 2) - TInterval::Point(1));
    }

    std::int64_t CallsAfterCancel() const { return Calls - CancelAt; }
    mutable std::atomic<bool> Cancel{false};

private:
    std::int64_t CancelAt;
    mutable std::int64_t Calls = 0;
};

TEST(ClosedFormTrace, ACancelledTraceAsksForFewValuesAfterTheRequest) {
    RecordingSink sink(kSquare);
    const std::vector<TTraceTile> tiles = SplitIntoTiles(kDrawSeedGrid);
    // In the estimate of the tiles' work before a first trace, and in the
    // seed scan, the completion pass and the check of a tile.
    for (const std::int64_t cancelAt : {100, 2000, 6000, 12000}) {
        for (const bool estimate : {true, false}) {
            CancellingCircle formula(cancelAt);
            const auto tracer = std::make_unique<TVantorelLine>();
            tracer->SetCancelRequest(&formula.Cancel);
            tracer->PlanTrace(formula, sink.InRangeCallback(), kSquare.TraceStep(), kSquare.MinCorner(),
                              kSquare.MaxCorner(), kDrawSeedGrid, kDrawCellGrid);
            TTilePolylines output;
            if (estimate)
                tracer->EstimateTileWork(tiles);
            else
                tracer->TraceTile({{0, 0}, {kDrawSeedCells, kDrawSeedCells}}, output);
            if (!formula.Cancel) continue;
            EXPECT_LE(formula.CallsAfterCancel(), 80) << "cancelled at call " << cancelAt << (estimate ? " of the estimate" : "");
        }
    }
}

}  // namespace
}  // namespace vantorel::testing
