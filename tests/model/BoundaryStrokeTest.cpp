#include <gtest/gtest.h>

#include <cmath>

#include "model/BoundaryStroke.h"

namespace vantorel::testing {
namespace {

WireArray Polyline(std::vector<TFloatPoint> points) {
    WireArray curve;
    curve.Last = 0;
    curve.Wires.push_back({static_cast<std::int32_t>(points.size()) - 1, std::move(points)});
    return curve;
}

// The stretches along the x axis a stroke of horizontal polylines draws.
std::vector<std::pair<float, float>> Stretches(const WireArray& stroke) {
    std::vector<std::pair<float, float>> stretches;
    for (std::int32_t j = 0; j <= stroke.Last; ++j) {
        const Wire& wire = stroke.Wires[static_cast<std::size_t>(j)];
        stretches.emplace_back(wire.Points.front().X, wire.Points[static_cast<std::size_t>(wire.Last)].X);
    }
    return stretches;
}

void ExpectStretches(const WireArray& stroke, const std::vector<std::pair<float, float>>& expected) {
    const auto got = Stretches(stroke);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t n = 0; n < got.size(); ++n) {
        EXPECT_NEAR(got[n].first, expected[n].first, 1e-4) << n;
        EXPECT_NEAR(got[n].second, expected[n].second, 1e-4) << n;
    }
}

class BoundaryStroke : public ::testing::Test {
protected:
    TDomainRecord Domain{{0, -1}, {kPanelSize, kPanelSize - 1.0}};
    TFormulaSet Formulas;
    WireArray Stroke;
};

TEST_F(BoundaryStroke, AnEquationAndAClosedRegionAreDrawnAsTraced) {
    const WireArray curve = Polyline({{0, 10}, {20, 10}});
    for (const char* text : {"x-y", "x<=y", "x>=y", "0<=x<=y"}) {
        Formulas.GetFunctions(text);
        EXPECT_EQ(&StrokeOfCurve(Stroke, curve, Formulas.Relation(1), Formulas, 1, Domain), &curve) << text;
    }
}

TEST_F(BoundaryStroke, AStrictRegionsBoundaryIsDashedAlongThePolyline) {
    // The dash pattern runs on across the polyline's points.
    const WireArray curve = Polyline({{0, 10}, {3, 10}, {12, 10}, {20, 10}});
    for (const char* text : {"x<y", "y>x", "0<x<y"}) {
        Formulas.GetFunctions(text);
        ExpectStretches(StrokeOfCurve(Stroke, curve, Formulas.Relation(1), Formulas, 1, Domain),
                        {{0, kBoundaryDash}, {8, 8 + kBoundaryDash}, {16, 20}});
    }
}

TEST_F(BoundaryStroke, EachEdgeOfABandIsDrawnAsItsInequalitySays) {
    // 100 <= x < 200 on a panel whose pixels are domain units: the edge at
    // x = 100 is solid, the one at x = 200 dashed.
    Formulas.GetFunctions("100<=x<200");
    WireArray curve = Polyline({{100, 0}, {100, 20}});
    curve.Wires.push_back({1, {{200, 0}, {200, 20}}});
    curve.Last = 1;
    const WireArray& stroke = StrokeOfCurve(Stroke, curve, Formulas.Relation(1), Formulas, 1, Domain);
    ASSERT_EQ(stroke.Last, 3);
    EXPECT_EQ(stroke.Wires[0].Last, 1);
    EXPECT_EQ(stroke.Wires[0].Points[1].Y, 20);
    EXPECT_EQ(stroke.Wires[1].Points[0].X, 200);
    EXPECT_NEAR(stroke.Wires[1].Points[static_cast<std::size_t>(stroke.Wires[1].Last)].Y, kBoundaryDash, 1e-4);
    EXPECT_NEAR(stroke.Wires[2].Points[0].Y, kBoundaryDash + kBoundaryGap, 1e-4);
}

}  // namespace
}  // namespace vantorel::testing
