#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/Points.h"
#include "tracer/CellGrids.h"
#include "tracer/CurveCorrector.h"
#include "tracer/CurveWalker.h"
#include "tracer/FramedFormula.h"
#include "tracer/TraceBudget.h"
#include "tracer/TracePlan.h"
#include "tracer/TraceTiles.h"

namespace vantorel {

// The samples the seed scan takes in one seed cell.
constexpr int kSeedSamples = 9;

// The first look for the curve in a tile: in every seed cell, the best of
// nine samples corrected onto the curve and followed, unless a walk already
// passed there.
class TSeedScan {
public:
    TSeedScan(const TFramedFormula& formula, TCurveCorrector& corrector, TCurveWalker& walker,
              const TCellGrids& grids, const TTraceBudget& budget, const TTracePlan& plan)
        : Formula(formula), Corrector(corrector), Walker(walker), Grids(grids), Budget(budget), Plan(plan) {}

    // Follows the seed of every seed cell of the tile whose grid cell is
    // still free.
    void Scan(const TTraceTile& tile);

    // Whether the samples of seed cell (i, j) show a value too far from
    // zero, for how fast it changes, for a zero to lie in the cell.
    bool CellClearOfZeros(std::int32_t i, std::int32_t j) const;

    // Sizes the samples for the plan's seed cells.
    void Fit() { SeedSamples.resize(static_cast<std::size_t>(Plan.SeedCells[0]) * Plan.SeedCells[1]); }

    // Where the scan samples a seed cell, as parts of its side.
    const std::array<double, 3>& SampleFractions() const { return SampleFraction; }

private:
    // The curve point found from the best of nine samples of seed cell (i, j).
    bool FindSeedInCell(std::int32_t i, std::int32_t j, DomainPoint& seed);

    const TFramedFormula& Formula;
    TCurveCorrector& Corrector;
    TCurveWalker& Walker;
    const TCellGrids& Grids;
    const TTraceBudget& Budget;
    const TTracePlan& Plan;
    std::array<double, 3> SampleFraction{1.0 / 6.0, 1.0 / 2.0, 5.0 / 6.0};
    // [seed cell along x * seed cells along y + seed cell along y]: the
    // values of FindSeedInCell's samples, in its order.
    std::vector<std::array<double, kSeedSamples>> SeedSamples;

    std::array<double, kSeedSamples>& SamplesOf(std::int32_t i, std::int32_t j) {
        return SeedSamples[static_cast<std::size_t>(i) * Plan.SeedCells[1] + static_cast<std::size_t>(j)];
    }
    const std::array<double, kSeedSamples>& SamplesOf(std::int32_t i, std::int32_t j) const {
        return SeedSamples[static_cast<std::size_t>(i) * Plan.SeedCells[1] + static_cast<std::size_t>(j)];
    }
};

}  // namespace vantorel
