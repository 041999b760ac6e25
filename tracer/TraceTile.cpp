#include <algorithm>
#include <cmath>

#include "tracer/FVantorelLine.h"
#include "tracer/JoinPolylines.h"
#include "tracer/TileWorkEstimate.h"

namespace vantorel {
namespace {

// Grid cells around a tile that its trace may read or mark: a walk's last
// point can lie in the cell its border crosses, and the test whether a walk
// passed near looks one cell further.
constexpr std::int32_t kTileRim = 2;

}  // namespace

TVantorelLine::TVantorelLine()
                             : CellGrids(TracePlan), CurveCorrector(Formula, Budget, TracePlan), Stepper(Formula, CurveCorrector, TracePlan),
                             CurveWalker(Formula, CurveCorrector, Stepper, CellGrids, Budget, OpenEnds, TracePlan),
                             Seeds(Formula, CurveCorrector, CurveWalker, CellGrids, Budget, TracePlan),
                             Completion(Formula, CurveWalker, Seeds, Budget, TracePlan),
                             Certifier(Formula, CurveWalker, CellGrids, Budget, TracePlan),
                             Seams(CurveWalker, CellGrids, OpenEnds, Budget, TracePlan) {}

void TVantorelLine::TraceCurve(const TCurveFormula& formula, InRangeMethod inRange, RecordNodeMethod recordNode,
                               double h, const DomainPoint& domainMin, const DomainPoint& domainMax,
                               std::array<std::int32_t, 2> seedCells, std::array<std::int32_t, 2> gridCells) {
    PlanTrace(formula, inRange, h, domainMin, domainMax, seedCells, gridCells);
    const std::vector<TTraceTile> tiles = SplitIntoTiles(TracePlan.SeedCells);
    // One more for the walks continued across tiles.
    TileOutputs.resize(tiles.size() + 1);
    for (std::size_t t = 0; t < tiles.size(); ++t) TraceTile(tiles[t], TileOutputs[t]);
    ContinueAcrossTiles(TileOutputs);
    JoinTilePolylines(TileOutputs, TracePlan.TileJoinReach(), recordNode);
}

void TVantorelLine::TakePlan(const TTracePlan& plan, const TCurveFormula& formula) {
    TracePlan = plan;
    Formula.Bind(formula, TracePlan.Frame);
    CellGrids.Fit();
    Seeds.Fit();
    CurveCorrector.Forget();
}

std::vector<std::int64_t> TVantorelLine::EstimateTileWork(const std::vector<TTraceTile>& tiles) const {
    return vantorel::EstimateTileWork(Formula, TracePlan, Budget, tiles);
}

void TVantorelLine::TraceTile(const TTraceTile& tile, TTilePolylines& output, TTraceDepth depth) {
    BeginTile(tile, output);
    ScanSeeds();
    CompleteTrace();
    if (depth == TTraceDepth::Certified) CertifyTile();
}

void TVantorelLine::BeginTile(const TTraceTile& tile, TTilePolylines& output) {
    output.Clear();
    Tile = tile;
    const TTracePlan& plan = TracePlan;
    DomainPoint low;
    DomainPoint high;
    for (int k = 0; k < 2; ++k) {
        low[k] = tile.First[k] > 0 ? plan.SeedLine[k][tile.First[k]] : -INFINITY;
        high[k] = tile.End[k] < plan.SeedCells[k] ? plan.SeedLine[k][tile.End[k]] : INFINITY;
    }
    CurveWalker.BeginTile(low, high, output);
    // Only the tile's cells and their rim: what an earlier tile left
    // elsewhere is never read.
    CellGrids.Clear(std::max(CellGrids.CellOf(low[0], 0) - kTileRim, 0),
                    std::min(CellGrids.CellOf(high[0], 0) + kTileRim, plan.GridCells[0]),
                    std::max(CellGrids.CellOf(low[1], 1) - kTileRim, 0),
                    std::min(CellGrids.CellOf(high[1], 1) + kTileRim, plan.GridCells[1]));
    CurveCorrector.Forget();
    Budget.Reset(kMaxStepsPerTrace * tile.SeedCellCount() /
                 (static_cast<std::int64_t>(plan.SeedCells[0]) * plan.SeedCells[1]));
}

void TVantorelLine::ContinueAcrossTiles(std::vector<TTilePolylines>& tiles) {
    TTilePolylines& continuations = tiles.back();
    continuations.Clear();
    const std::vector<std::array<std::size_t, 2>> unmatched = UnmatchedBorderEnds(tiles, TracePlan.TileJoinReach());
    if (unmatched.empty()) return;
    BeginTile({{0, 0}, TracePlan.SeedCells}, continuations);
    Seams.ContinueAcrossTiles(tiles, unmatched);
}

}  // namespace vantorel
