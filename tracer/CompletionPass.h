#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/Points.h"
#include "tracer/CurveWalker.h"
#include "tracer/FramedFormula.h"
#include "tracer/SeedScan.h"
#include "tracer/TraceBudget.h"
#include "tracer/TracePlan.h"
#include "tracer/TraceTiles.h"

namespace vantorel {

// After the seed scan: finds the pieces it missed (closed pieces smaller
// than its cells) where a pixel-scale lattice over the tile shows a sign
// change that no walk passed near, and follows them as seeds.
class TCompletionPass {
public:
    TCompletionPass(const TFramedFormula& formula, TCurveWalker& walker, const TSeedScan& seeds,
                    const TTraceBudget& budget, const TTracePlan& plan)
        : Formula(formula), Walker(walker), Seeds(seeds), Budget(budget), Plan(plan) {}

    void Complete(const TTraceTile& tile);

private:
    // One seed cell, (i, j) from the tile's first: follows every uncovered
    // sign change between neighbouring lattice points of the cell. Returns
    // whether it met poles.
    bool CompleteSeedCell(std::int32_t i, std::int32_t j);

    // The same over a lattice kFineDivisions times finer, for a cell whose
    // lattice met a pole.
    void CompleteSeedCellFinely(std::int32_t i, std::int32_t j);

    // Lattice point (a, b) of the tile.
    DomainPoint LatticePoint(std::int32_t a, std::int32_t b) const { return {LatticeLine[0][a], LatticeLine[1][b]}; }

    const TFramedFormula& Formula;
    TCurveWalker& Walker;
    const TSeedScan& Seeds;
    const TTraceBudget& Budget;
    const TTracePlan& Plan;
    // Lattice intervals per seed cell side; the values of the tile's
    // lattice, [along x][along y] from the tile's first lines, where
    // LatticeSampled is set.
    std::int32_t LatticeDivisions = 0;
    std::vector<double> Lattice;
    std::vector<std::uint8_t> LatticeSampled;
    // The tile lattice's lines: [axis][index].
    std::array<std::vector<double>, 2> LatticeLine;
    // The values of a finer lattice over one seed cell.
    std::vector<double> FineLattice;
};

}  // namespace vantorel
