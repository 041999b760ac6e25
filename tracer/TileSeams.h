#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Points.h"
#include "tracer/CellGrids.h"
#include "tracer/CurveWalker.h"
#include "tracer/OpenEnds.h"
#include "tracer/TilePolylines.h"
#include "tracer/TraceBudget.h"
#include "tracer/TracePlan.h"

namespace vantorel {

// Where the tiles of a trace meet: a walk that left its tile where the
// neighbouring tile has no walk to join it (a branch too narrow for its
// lattice) walks on over the whole domain until it meets any tile's walks.
class TTileSeams {
public:
    TTileSeams(TCurveWalker& walker, TCellGrids& grids, TOpenEnds& openEnds, const TTraceBudget& budget,
               const TTracePlan& plan)
        : Walker(walker), Grids(grids), OpenEnds(openEnds), Budget(budget), Plan(plan) {}

    // Continues the walks that left `tiles` (all but the last) at the
    // border ends `unmatched` (tile, end) into the last of them, which the
    // walker records into over the whole domain, its grids cleared.
    void ContinueAcrossTiles(std::vector<TTilePolylines>& tiles,
                             const std::vector<std::array<std::size_t, 2>>& unmatched);

private:
    // Whether a polyline of a tile other than `tile` passes within a cell of
    // a point: the curve there is traced, and a walk that reached the point
    // need not go on.
    bool TracedByAnotherTile(const DomainPoint& point, std::int16_t tile) const;

    // Marks the cells the polylines of tile number tileIndex pass, from
    // polyline `from` on, as traced, where a continued walk collides, and as
    // that tile's in CellTile.
    void MarkWalked(const TTilePolylines& tile, std::int16_t tileIndex, std::int32_t from = 0);

    TCurveWalker& Walker;
    TCellGrids& Grids;
    TOpenEnds& OpenEnds;
    const TTraceBudget& Budget;
    const TTracePlan& Plan;
    // [cell along x * (GridCells[1] + 1) + cell along y]: the tile whose
    // polyline has a point in the cell, or -1. A trace has a few dozen
    // tiles at most.
    std::vector<std::int16_t> CellTile;
};

}  // namespace vantorel
