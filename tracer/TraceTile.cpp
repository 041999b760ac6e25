#include <algorithm>
#include <cmath>
#include <cstring>

#include "tracer/FVantorelLine.h"
#include "tracer/JoinPolylines.h"

namespace vantorel {
namespace {

// Grid cells around a tile that its trace may read or mark: a walk's last
// point can lie in the cell its border crosses, and the test whether a walk
// passed near looks one cell further.
constexpr std::int32_t kTileRim = 2;

}  // namespace

void TVantorelLine::TraceCurve(TEvaluatorBytes_64& evaluator, InRangeMethod inRange,
                               RecordNodeMethod recordNode, double h, const DomainPoint& domainMin,
                               const DomainPoint& domainMax, std::int32_t seedCells, std::int32_t gridCells) {
    PlanTrace(evaluator, inRange, h, domainMin, domainMax, seedCells, gridCells);
    const std::vector<TTraceTile> tiles = SplitIntoTiles(SeedCells);
    // One more for the walks continued across tiles.
    TileOutputs.resize(tiles.size() + 1);
    for (std::size_t t = 0; t < tiles.size(); ++t) TraceTile(tiles[t], TileOutputs[t]);
    ContinueAcrossTiles(TileOutputs);
    JoinTilePolylines(TileOutputs, TileJoinReach(), recordNode);
}

void TVantorelLine::TakePlan(const TTracePlan& plan, TEvaluatorBytes_64& evaluator) {
    static_cast<TTracePlan&>(*this) = plan;
    Evaluator = &evaluator;
    ValueOf = evaluator.ValueCode;
    Definedness.Load(evaluator);
    Intervals.Load(evaluator);
    LastExpansion.Known = false;
}

void TVantorelLine::TraceTile(const TTraceTile& tile, TTilePolylines& output) {
    BeginTile(tile, output);
    ScanSeeds();
    CompleteTrace();
    CertifyTile();
}

void TVantorelLine::BeginTile(const TTraceTile& tile, TTilePolylines& output) {
    Output = &output;
    Output->Clear();
    Tile = tile;
    for (int k = 0; k < 2; ++k) {
        TileLow[k] = tile.First[k] > 0 ? SeedLine[k][tile.First[k]] : -INFINITY;
        TileHigh[k] = tile.End[k] < SeedCells ? SeedLine[k][tile.End[k]] : INFINITY;
    }
    // Only the tile's cells and their rim: what an earlier tile left
    // elsewhere is never read.
    const std::int32_t firstX = std::max(GridCellOf(TileLow[0], 0) - kTileRim, 0);
    const std::int32_t lastX = std::min(GridCellOf(TileHigh[0], 0) + kTileRim, GridCells);
    const std::int32_t firstY = std::max(GridCellOf(TileLow[1], 1) - kTileRim, 0);
    const std::int32_t lastY = std::min(GridCellOf(TileHigh[1], 1) + kTileRim, GridCells);
    for (std::int32_t i = firstX; i <= lastX; ++i) {
        std::memset(&Visited[i][firstY], 0, lastY - firstY + 1);
        std::memset(&Covered[i][firstY], 0, lastY - firstY + 1);
    }
    WalkSegments.clear();
    LastExpansion.Known = false;
    StepsLeft = kMaxStepsPerTrace * tile.SeedCellCount() / (static_cast<std::int64_t>(SeedCells) * SeedCells);
    BranchBroken = false;
}

bool TVantorelLine::InTileAt(double& margin, const DomainPoint& point) const {
    const bool inRange = InRangeAt(margin, point);
    for (int k = 0; k < 2; ++k) margin = std::min({margin, point[k] - TileLow[k], TileHigh[k] - point[k]});
    return inRange && margin >= 0;
}

}  // namespace vantorel
