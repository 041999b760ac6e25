#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "support/TraceHelpers.h"
#include "common/Error.h"
#include "model/Drawing.h"

namespace vantorel::testing {
namespace {

const TDomainRecord kSquare = DomainOf({-2, -2}, {2, 2});

// Value codes written by hand: the tracer takes whatever the evaluator's
// value entry is, including code that raises.
double AlwaysRaises(const void*, const double*, std::int64_t) { throw Error("undefined"); }

void Prepare(TVantorelLine& tracer, const TCurveFormula& formula, const TDomainRecord& domain,
             std::array<std::int32_t, 2> seedCells = kDrawSeedGrid, std::array<std::int32_t, 2> gridCells = kDrawCellGrid) {
    RecordingSink sink(domain);
    tracer.PlanTrace(formula, sink.InRangeCallback(), domain.TraceStep(), domain.MinCorner(), domain.MaxCorner(),
                     seedCells, gridCells);
}

TEST(PlanTrace, BuildsTheSeedLinesAndCellsInTheFrameAndClampsTheCounts) {
    const TDomainRecord domain = DomainOf({-1, 2}, {3, 3});
    const auto evaluator = Compile("x-y");
    using Cells = std::array<std::int32_t, 2>;
    const struct {
        Cells seedCells, gridCells, expectedSeedCells, expectedGridCells;
    } cases[] = {{{37, 37}, {528, 528}, {37, 37}, {528, 528}},
                 {{10, 10}, {100, 100}, {10, 10}, {100, 100}},
                 {{1000, 0}, {100000, -5}, {kMaxSeedCells, 1}, {kMaxGridCells, 1}},
                 // A wide panel: its y range spans less of the frame.
                 {{70, 28}, {1000, 400}, {70, 28}, {1000, 400}},
                 {{21, 63}, {300, 900}, {21, 63}, {300, 900}}};
    for (const auto& c : cases) {
        const auto tracer = std::make_unique<TVantorelLine>();
        Prepare(*tracer, *CurveFormulaOf(*evaluator), domain, c.seedCells, c.gridCells);
        const TTracePlan& plan = tracer->Plan();
        ASSERT_EQ(plan.SeedCells, c.expectedSeedCells);
        ASSERT_EQ(plan.GridCells, c.expectedGridCells);
        // The longer axis spans -2..2 of the frame, the other its share: a
        // grid cell is square in the frame.
        const double longer = std::max(c.expectedGridCells[0], c.expectedGridCells[1]);
        EXPECT_EQ(plan.Frame.Centre, (DomainPoint{1, 2.5}));
        for (int k = 0; k < 2; ++k) {
            const double halfSide = 2 * c.expectedGridCells[k] / longer;
            EXPECT_DOUBLE_EQ(plan.HalfWidth[k], halfSide);
            EXPECT_DOUBLE_EQ(plan.CellSize[k], 4 / longer);
            EXPECT_EQ(plan.SeedStep[k], 2 * plan.HalfWidth[k] / c.expectedSeedCells[k]);
            EXPECT_EQ(plan.SeedLine[k][0], -halfSide);
            for (std::int32_t j = 1; j <= plan.SeedCells[k]; ++j)
                EXPECT_EQ(plan.SeedLine[k][j], plan.SeedLine[k][j - 1] + plan.SeedStep[k]);
            EXPECT_NEAR(plan.SeedLine[k][plan.SeedCells[k]], halfSide, 1e-13);
        }
        EXPECT_EQ(plan.Frame.ToDomain(plan.DomainMin), domain.MinCorner());
        EXPECT_EQ(plan.Frame.ToDomain(plan.DomainMax), domain.MaxCorner());
    }
    // The step is the same part of the frame's diagonal as of the domain's.
    const auto tracer = std::make_unique<TVantorelLine>();
    Prepare(*tracer, *CurveFormulaOf(*evaluator), domain);
    EXPECT_NEAR(tracer->Plan().StepLength, std::hypot(4.0, 4.0) / 1056, 1e-15);
}

TEST(PlanTrace, OnTheSquareTheFrameIsTheDomain) {
    const auto tracer = std::make_unique<TVantorelLine>();
    const auto circle = Compile("x^2+y^2-1");
    Prepare(*tracer, *CurveFormulaOf(*circle), kSquare);
    EXPECT_EQ(tracer->Plan().Frame.Centre, (DomainPoint{0, 0}));
    EXPECT_EQ(tracer->Plan().Frame.Unit, (DomainPoint{1, 1}));
    EXPECT_EQ(tracer->Plan().StepLength, kSquare.TraceStep());
}

TEST(BeginTile, ClearsTheCellsOfTheTileThatTheLastTraceMarked) {
    const auto tracer = std::make_unique<TVantorelLine>();
    const auto circle = Compile("x^2+y^2-1");
    TraceAsDrawn(*tracer, *circle, kSquare);
    // The tile of seed cells 9..17 on both axes holds part of the circle.
    const TTraceTile tile{{9, 9}, {18, 18}};
    const auto cells = [&](std::int32_t seedLine) {
        return static_cast<std::int32_t>((tracer->Plan().SeedLine[0][seedLine] + 2) / tracer->Plan().CellSize[0]);
    };
    const auto markedInTile = [&] {
        std::size_t marked = 0;
        for (std::int32_t i = cells(9); i <= cells(18); ++i)
            for (std::int32_t j = cells(9); j <= cells(18); ++j)
                marked += (tracer->Grids().IsVisited(i, j) ? 1 : 0) + (tracer->Grids().IsCovered(i, j) ? 1 : 0);
        return marked;
    };
    ASSERT_GT(markedInTile(), 0u);

    TTilePolylines output;
    tracer->BeginTile(tile, output);
    EXPECT_EQ(markedInTile(), 0u);
}

TEST(PlanTrace, CallsNoneOfTheFormula) {
    // Whether a point lies on the curve is decided at the point: the plan
    // needs nothing of F, not even where it raises everywhere.
    const auto tracer = std::make_unique<TVantorelLine>();
    TEvaluatorBytes_64 evaluator;
    evaluator.ValueCode.Code = AlwaysRaises;
    EXPECT_NO_THROW(Prepare(*tracer, *CurveFormulaOf(evaluator), kSquare));
    evaluator.ValueCode = {};
}

// Before a formula's first trace the tiles are handed to the threads by
// this estimate, the longest first.
TEST(PlanTrace, ATileTheCurveCrossesOftenIsEstimatedAsMoreWork) {
    // Vertical lines where 5 (x + 2)^2 is a multiple of pi: one or two in
    // the tiles along the left side, about twenty in those along the right.
    const auto evaluator = Compile("sin(5(x+2)^2)");
    const auto tracer = std::make_unique<TVantorelLine>();
    const auto formula = CurveFormulaOf(*evaluator);
    Prepare(*tracer, *formula, kSquare);
    const std::vector<TTraceTile> tiles = SplitIntoTiles(tracer->Plan().SeedCells);
    const std::vector<std::int64_t> work = tracer->EstimateTileWork(tiles);
    ASSERT_EQ(work.size(), tiles.size());
    for (std::size_t a = 0; a < tiles.size(); ++a)
        for (std::size_t b = 0; b < tiles.size(); ++b)
            if (tiles[a].End[0] == tracer->Plan().SeedCells[0] && tiles[b].First[0] == 0) {
                EXPECT_GT(work[a], 3 * work[b]);
            }
}

}  // namespace
}  // namespace vantorel::testing
