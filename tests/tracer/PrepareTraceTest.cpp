/*
 * Checks the state that PrepareTrace leaves in a tracer before any walk starts: the seed lines and
 * cells, the cleared visited marks and the starting tolerance. Each test calls it through Prepare
 * and then reads the tracer's fields directly. Some reuse one tracer on purpose, to show that a
 * new preparation replaces what the last one left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TraceHelpers.h"
#include "common/Error.h"
#include "tracer/Drawing.h"

namespace vantorel::testing {
namespace {

const TDomainRecord kSquare = DomainOf({-2, -2}, {2, 2});

// Value codes written by hand: the tracer takes whatever the evaluator's
// value entry is, including code that raises.
double AlwaysRaises(const void*, const double*, std::int64_t) { throw Error("undefined"); }
// A constant value right of zero keeps the expected mean countable by hand.
double RaisesLeftOfZero(const void*, const double* point, std::int64_t) {
    if (point[0] < 0) throw Error("undefined");
    return 1e-8;
}

void Prepare(TVantorelLine& tracer, TEvaluatorBytes_64& evaluator, const TDomainRecord& domain,
             std::int32_t seedCells = kDrawSeedCells, std::int32_t gridCells = kDrawGridCells) {
    // The sink ends with this call, so its callbacks are not for later tracing; the tests read
    // only the tracer's own state.
    RecordingSink sink(domain);
    tracer.PrepareTrace(evaluator, sink.InRangeCallback(), sink.RecordNodeCallback(), domain.TraceStep,
                        domain.MinCorner, domain.MaxCorner, seedCells, gridCells);
}

TEST(PrepareTrace, BuildsTheSeedLinesAndCellsAndClampsTheCounts) {
    // Width 4 and height 1 give unequal half widths, 2 and 0.5, so exchanged axes would show.
    const TDomainRecord domain = DomainOf({-1, 2}, {3, 3});
    const auto evaluator = Compile("x-y");
    const struct {
        std::int32_t seedCells, gridCells, expectedSeedCells, expectedGridCells;
    } cases[] = {{37, 528, 37, 528}, {10, 100, 10, 100}, {41, 529, 40, 528}, {1000, 100000, 40, 528}};
    for (const auto& c : cases) {
        const auto tracer = std::make_unique<TVantorelLine>();
        Prepare(*tracer, *evaluator, domain, c.seedCells, c.gridCells);
        ASSERT_EQ(tracer->SeedCells, c.expectedSeedCells);
        ASSERT_EQ(tracer->GridCells, c.expectedGridCells);
        EXPECT_EQ(tracer->HalfWidth, (std::array<double, 2>{2, 0.5}));
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(tracer->SeedStep[k], 2 * tracer->HalfWidth[k] / c.expectedSeedCells);
            EXPECT_EQ(tracer->CellSize[k], 2 * tracer->HalfWidth[k] / c.expectedGridCells);
            EXPECT_EQ(tracer->SeedLine[k][0], domain.MinCorner[k]);
            // Each line is the one before plus the step, compared exactly. Rounding adds up along
            // the way, so the last line is only near the corner.
            for (std::int32_t j = 1; j <= tracer->SeedCells; ++j)
                EXPECT_EQ(tracer->SeedLine[k][j], tracer->SeedLine[k][j - 1] + tracer->SeedStep[k]);
            EXPECT_NEAR(tracer->SeedLine[k][tracer->SeedCells], domain.MaxCorner[k], 1e-14);
        }
    }
}

TEST(PrepareTrace, ClearsTheVisitedCellsOfTheLastTrace) {
    const auto tracer = std::make_unique<TVantorelLine>();
    const auto circle = Compile("x^2+y^2-1");
    // A real trace first, on the same tracer: without marks to clear, the check below would pass
    // for nothing.
    TraceAsDrawn(*tracer, *circle, kSquare);
    std::size_t marked = 0;
    for (const auto& row : tracer->Visited)
        for (const std::uint8_t cell : row) marked += cell != 0;
    ASSERT_GT(marked, 0u);

    Prepare(*tracer, *circle, kSquare);
    for (const auto& row : tracer->Visited)
        for (const std::uint8_t cell : row) ASSERT_EQ(cell, 0);
}

TEST(PrepareTrace, ToleranceStartsFromTheMeanMagnitudeWithoutTheLargestSample) {
    const auto tracer = std::make_unique<TVantorelLine>();

    // A constant 1e-8: 100 samples less the largest, over 101.
    const auto small = Compile("0.00000001");
    Prepare(*tracer, *small, kSquare);
    // About 9.802e-9, which makes the tolerance about 9.802e-15. The allowed error is relative, as
    // a fixed one could easily exceed values this small.
    const double mean = (1e-15 + 99 * 1e-8) / 101;
    EXPECT_NEAR(tracer->Tolerance, mean * 1e-6, 1e-12 * mean * 1e-6);
    EXPECT_NEAR(tracer->ToleranceFloor, mean * 1e-32, 1e-12 * mean * 1e-32);

    // Large values: the tolerance stops at 1e-10.
    const auto large = Compile("x^2+y^2+1");
    // No sample is below 1, so the mean times 1e-6 is at least 9.8e-7, well above the limit.
    Prepare(*tracer, *large, kSquare);
    EXPECT_EQ(tracer->Tolerance, 1e-10);

    // All zero: the mean is the 1e-15 start, over 101.
    const auto zero = Compile("0");
    // The nonzero start keeps the tolerance above zero, at about 9.9e-24.
    Prepare(*tracer, *zero, kSquare);
    EXPECT_DOUBLE_EQ(tracer->Tolerance, 1e-15 / 101 * 1e-6);
}

TEST(PrepareTrace, SamplesThatRaiseAreLeftOutOfTheMean) {
    const auto tracer = std::make_unique<TVantorelLine>();
    TEvaluatorBytes_64 evaluator;

    evaluator.ValueCode.Code = AlwaysRaises;
    Prepare(*tracer, evaluator, kSquare);
    // With no sample left, the 1e-15 start is divided by 1 and multiplied by 1e-6.
    EXPECT_DOUBLE_EQ(tracer->Tolerance, 1e-21);

    // Half the samples raise: 50 values of 1e-8 less the largest, over 51.
    evaluator.ValueCode.Code = RaisesLeftOfZero;
    Prepare(*tracer, evaluator, kSquare);
    // About 9.608e-9. Counting the raising samples as zeros would divide by 101 instead and give
    // about 4.85e-9.
    const double mean = (1e-15 + 49 * 1e-8) / 51;
    EXPECT_NEAR(tracer->Tolerance, mean * 1e-6, 1e-12 * mean * 1e-6);
    evaluator.ValueCode = {};
}

}  // namespace
}  // namespace vantorel::testing
