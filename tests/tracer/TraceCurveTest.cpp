#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceHelpers.h"
#include "tracer/CurveReach.h"
#include "common/Error.h"
#include "model/Drawing.h"

namespace vantorel::testing {
namespace {

const TDomainRecord kSquare = DomainOf({-2, -2}, {2, 2});

TEST(TraceCurve, ACircleInsideTheDomainIsOneClosedPolylinePlusShortOnes) {
    const std::vector<Polyline> polylines = TraceAsDrawn("x^2+y^2-1", kSquare);
    ASSERT_GE(polylines.size(), 1u);
    const Polyline& round = polylines[0];
    // The walks of every tile it crosses, joined, go all the way round and
    // stop where they began.
    EXPECT_LT(PixelDistance(kSquare, round.front(), round.back()), 3.0);
    double turned = 0;
    for (std::size_t k = 1; k < round.size(); ++k)
        turned += std::remainder(
            std::atan2(round[k][1], round[k][0]) - std::atan2(round[k - 1][1], round[k - 1][0]), 2 * M_PI);
    EXPECT_GT(std::fabs(turned), 2 * M_PI - 0.03);
    // Moves between side-adjacent cells mark nothing, so later seeds may
    // still find free cells on the circle; their walks run into marked cells
    // within a few steps.
    for (std::size_t n = 1; n < polylines.size(); ++n) EXPECT_LT(polylines[n].size(), round.size() / 20) << n;
}

// The signed distance of a point from the square's border, positive inside.
double BorderMargin(const DomainPoint& point) {
    double margin;
    kSquare.InRange2DLine(margin, point);
    return margin;
}

TEST(TraceCurve, ALineLeavingTheDomainEndsJustInsideTheBorder) {
    const struct {
        const char* formula;
        DomainPoint exits[2];
    } cases[] = {
        {"y-0.3x-0.1", {{-2, -0.5}, {2, 0.7}}},
        {"x-0.5", {{0.5, -2}, {0.5, 2}}},
        {"2y+x-1", {{-2, 1.5}, {2, -0.5}}},
        {"y+1.3", {{-2, -1.3}, {2, -1.3}}},
    };
    for (const auto& c : cases) {
        const std::vector<Polyline> polylines = TraceAsDrawn(c.formula, kSquare);
        for (const DomainPoint& exit : c.exits) {
            // Some polyline ends at this exit: its last point, or its first,
            // each with the point before it inside.
            std::vector<DomainPoint> end;
            for (const Polyline& polyline : polylines) {
                if (polyline.size() < 2) continue;
                if (PixelDistance(kSquare, polyline.back(), exit) < kOnCurveShare)
                    end = {polyline.back(), polyline.end()[-2]};
                if (PixelDistance(kSquare, polyline.front(), exit) < kOnCurveShare) end = {polyline[0], polyline[1]};
            }
            ASSERT_EQ(end.size(), 2u) << c.formula << " exit " << exit[0] << ", " << exit[1];
            EXPECT_NEAR(BorderMargin(end[0]), 1e-8, 1e-14) << c.formula;
            EXPECT_GT(BorderMargin(end[1]), 1e-8) << c.formula;
        }
        // No polyline ends anywhere else at the border.
        for (const Polyline& polyline : polylines)
            for (const DomainPoint& point : polyline)
                EXPECT_GE(BorderMargin(point), 1e-8 - 1e-14) << c.formula;
    }
}

TEST(TraceCurve, AnIsolatedSingularPointIsAOnePointPolyline) {
    const struct {
        const char* formula;
        DomainPoint point;
    } cases[] = {{"x^2+y^2", {0, 0}}, {"(x-0.5)^2+2(y+0.25)^2", {0.5, -0.25}}};
    for (const auto& c : cases) {
        const std::vector<Polyline> polylines = TraceAsDrawn(c.formula, kSquare);
        ASSERT_FALSE(polylines.empty()) << c.formula;
        for (const Polyline& polyline : polylines) {
            EXPECT_EQ(polyline.size(), 1u) << c.formula;
            EXPECT_LT(PixelDistance(kSquare, polyline[0], c.point), 0.01) << c.formula;
        }
    }
}

TEST(TraceCurve, AFormulaWithoutZerosGivesNothing) {
    for (const char* formula : {"x^2+y^2+1", "exp(x)+0.1", "y-5", "x^2+y^2-9", "1511724757"}) {
        EXPECT_TRUE(TraceAsDrawn(formula, kSquare).empty()) << formula;
    }
}

TEST(TraceCurve, AConstantZeroFormulaIsAnAreaWithoutDots) {
    // Zero everywhere: every point is on the curve and none has a tangent.
    // That is an area, which the drawing shades; the tracer scatters no
    // one-point polylines over it, and says that it met one.
    const auto evaluator = Compile("0");
    const auto tracer = std::make_unique<TVantorelLine>();
    RecordingSink sink(kSquare);
    const auto formula = CurveFormulaOf(*evaluator);
    tracer->PlanTrace(*formula, sink.InRangeCallback(), kSquare.TraceStep(), kSquare.MinCorner(), kSquare.MaxCorner(),
                      kDrawSeedGrid, kDrawCellGrid);
    TTilePolylines output;
    tracer->TraceTile({{0, 0}, {kDrawSeedCells, kDrawSeedCells}}, output);
    EXPECT_EQ(output.Count(), 0);
    EXPECT_TRUE(output.ZeroArea);
}

TEST(TraceCurve, AWalkCrossesATracedBranchButStopsInATracedBand) {
    // The diagonal y = x, walked from (-1, -1) towards (2, 2) across cells
    // that an earlier branch marked: a column one cell wide costs one
    // colliding segment, which is tolerated; a band of six columns collides
    // twice in a row.
    const auto evaluator = Compile("y-x");
    const struct {
        const char* name;
        int firstColumn, lastColumn;
        bool reachesTheBorder;
    } cases[] = {{"a branch", 300, 300, true}, {"a band", 300, 305, false}};
    for (const auto& c : cases) {
        const auto tracer = std::make_unique<TVantorelLine>();
        RecordingSink sink(kSquare);
        const auto formula = CurveFormulaOf(*evaluator);
        tracer->PlanTrace(*formula, sink.InRangeCallback(), kSquare.TraceStep(), kSquare.MinCorner(),
                          kSquare.MaxCorner(), kDrawSeedGrid, kDrawCellGrid);
        TTilePolylines output;
        tracer->BeginTile({{0, 0}, {kDrawSeedCells, kDrawSeedCells}}, output);
        // Each column marked as a walk straight along it marks it.
        for (int column = c.firstColumn; column <= c.lastColumn; ++column)
            tracer->Grids().MarkSegment(column, 0, column, kDrawGridCells);
        tracer->Walker().FollowFromSeed({-1, -1}, 132, 132);

        const std::vector<Polyline> polylines = PolylinesOf(output);
        ASSERT_EQ(polylines.size(), 2u) << c.name;
        const Polyline& upwards = polylines[0].back()[0] > -1 ? polylines[0] : polylines[1];
        const double columnX = -2 + c.firstColumn * tracer->Plan().CellSize[0];
        const double endX = upwards.back()[0];
        if (c.reachesTheBorder) {
            EXPECT_NEAR(endX, 2, 1e-7) << c.name;
        } else {
            EXPECT_GE(endX, columnX) << c.name;
            EXPECT_LT(endX, -2 + (c.lastColumn + 1) * tracer->Plan().CellSize[0]) << c.name;
        }
    }
}

TEST(TraceCurve, AWalkThatCreepsStopsAfterFiftyShortMoves) {
    // With a base step a tenth of the window's, a step is shorter than one
    // grid cell, so a line never leaves a cell's side neighbours.
    RecordingSink sink(kSquare);
    const auto evaluator = Compile("y-0.00123");
    const auto tracer = std::make_unique<TVantorelLine>();
    const auto formula = CurveFormulaOf(*evaluator);
    tracer->PlanTrace(*formula, sink.InRangeCallback(), kSquare.TraceStep() / 10, kSquare.MinCorner(),
                      kSquare.MaxCorner(), kDrawSeedGrid, kDrawCellGrid);
    // One tile, whose walks are not joined.
    TTilePolylines output;
    tracer->TraceTile({{0, 0}, {kDrawSeedCells, kDrawSeedCells}}, output);
    const std::vector<Polyline> polylines = PolylinesOf(output);
    ASSERT_FALSE(polylines.empty());
    std::size_t longest = 0;
    for (const Polyline& polyline : polylines) longest = std::max(longest, polyline.size());
    // The seed and fifty steps.
    EXPECT_EQ(longest, 51u);
}

// Stands in for an evaluator's second-order entry, which only walks call
// (three times a step), and raises once, on the n-th call.
// Second-order code that raises once, at the first point it is called at
// near `Where`: a walk passes there, no seed search does.
struct FailingSecondOrder {
    CodeEntry Original;
    DomainPoint Where;
    bool Failed = false;

    static double Call(const void* data, const double* input, std::int64_t highIndex) {
        auto* self = static_cast<FailingSecondOrder*>(const_cast<void*>(data));
        if (!self->Failed && std::hypot(input[0] - self->Where[0], input[1] - self->Where[1]) < 0.05) {
            self->Failed = true;
            throw Error("evaluation failure");
        }
        return self->Original(input, highIndex);
    }
};

TEST(TraceCurve, AnErrorDuringAWalkEndsOnlyThatWalk) {
    const auto evaluator = Compile("x^2+y^2-1");
    // The bottom of the circle, far from the seed cells scanned first.
    FailingSecondOrder failing{evaluator->SecondOrderCode, {0, -1}};
    evaluator->SecondOrderCode = {FailingSecondOrder::Call, &failing};
    const auto tracer = std::make_unique<TVantorelLine>();
    RecordingSink sink(kSquare);
    const auto formula = CurveFormulaOf(*evaluator);
    tracer->PlanTrace(*formula, sink.InRangeCallback(), kSquare.TraceStep(), kSquare.MinCorner(), kSquare.MaxCorner(),
                      kDrawSeedGrid, kDrawCellGrid);
    TTilePolylines output;
    tracer->BeginTile({{0, 0}, {kDrawSeedCells, kDrawSeedCells}}, output);
    tracer->ScanSeeds();
    ASSERT_TRUE(failing.Failed);

    // What the failed walk recorded stays, and later seeds trace the rest:
    // every part of the circle is drawn.
    const std::vector<Polyline> polylines = PolylinesOf(output);
    ASSERT_GE(polylines.size(), 2u);
    for (int degree = 0; degree < 360; ++degree) {
        const DomainPoint onCircle{std::cos(degree * M_PI / 180), std::sin(degree * M_PI / 180)};
        double nearest = 1e9;
        for (const Polyline& polyline : polylines)
            for (const DomainPoint& point : polyline) nearest = std::min(nearest, PixelDistance(kSquare, point, onCircle));
        EXPECT_LT(nearest, 2.5) << degree << " degrees";
    }
}

TEST(TraceCurve, AWalkBeyondTheGridButInsideTheRangeStaysInsideTheGrid) {
    // The range rectangle is larger than the traced domain: points outside
    // the grid are still recorded, and their cells must not fall outside it.
    const TDomainRecord range = DomainOf({-3, -3}, {3, 3});
    RecordingSink sink(range);
    const auto evaluator = Compile("x^2+y^2-6.25");
    const auto tracer = std::make_unique<TVantorelLine>();
    const auto formula = CurveFormulaOf(*evaluator);
    tracer->TraceCurve(*formula, sink.InRangeCallback(), sink.RecordNodeCallback(), kSquare.TraceStep(),
                       kSquare.MinCorner(), kSquare.MaxCorner(), kDrawSeedGrid, kDrawCellGrid);
    EXPECT_EQ(tracer->SeedScan().SampleFractions(), (std::array<double, 3>{1.0 / 6, 0.5, 5.0 / 6}));
    bool beyond = false;
    for (const Polyline& polyline : sink.Polylines)
        for (const DomainPoint& p : polyline) {
            EXPECT_NEAR(std::hypot(p[0], p[1]), 2.5, kOnCurveShare * 4.0 / kDrawGridCells);
            beyond = beyond || std::fabs(p[0]) > 2.2;
        }
    EXPECT_TRUE(beyond);
}

TEST(TraceCurve, AWalkBesideATileSideIsCutBackToThePanelsEdge) {
    // Vertical lines within a pixel beside the side between two tiles
    // (x = -2 + 18 * 4/37 = -0.05405): each walk's last step is cut back to
    // the bottom and top edges of the panel, not to where the side's
    // nearness says.
    for (const char* formula : {"x+0.0522", "x+0.0526", "x+0.053", "x+0.0534", "x+0.0538", "x+0.0545", "x+0.055"}) {
        const std::vector<Polyline> polylines = TraceAsDrawn(formula, kSquare);
        double lowest = INFINITY;
        double highest = -INFINITY;
        for (const Polyline& polyline : polylines)
            for (const DomainPoint& p : polyline) {
                lowest = std::min(lowest, p[1]);
                highest = std::max(highest, p[1]);
            }
        EXPECT_NEAR(lowest, -2, 1e-6) << formula;
        EXPECT_NEAR(highest, 2, 1e-6) << formula;
    }
}

}  // namespace
}  // namespace vantorel::testing
