#include "tracer/TileSeams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "common/Error.h"

namespace vantorel {

void TTileSeams::ContinueAcrossTiles(std::vector<TTilePolylines>& tiles,
                                     const std::vector<std::array<std::size_t, 2>>& unmatched) {
    TTilePolylines& continuations = tiles.back();
    // The cells of the whole domain marked where any tile's walks went, so
    // that a continued walk ends where it meets them.
    CellTile.assign(static_cast<std::size_t>((Plan.GridCells[0] + 1) * (Plan.GridCells[1] + 1)), -1);
    for (std::size_t t = 0; t + 1 < tiles.size(); ++t) MarkWalked(tiles[t], static_cast<std::int16_t>(t));

    std::vector<DomainPoint> ends;
    for (const auto& [t, e] : unmatched) ends.push_back(tiles[t].BorderEnds[e].FramePoint);
    OpenEnds.Open(std::move(ends));
    for (std::size_t u = 0; u < unmatched.size(); ++u) {
        if (OpenEnds.Met(u)) continue;
        const auto& [t, e] = unmatched[u];
        const TTilePolylines& tile = tiles[t];
        const TTilePolylines::TBorderEnd& end = tile.BorderEnds[e];
        const std::int32_t last = tile.EndOf(end.Polyline) - 1;
        if (last <= tile.Starts[end.Polyline]) continue;
        const DomainPoint before = Plan.Frame.FromDomain(tile.Points[last - 1]);
        const DomainPoint direction{end.FramePoint[0] - before[0], end.FramePoint[1] - before[1]};
        double margin;
        if (!Walker.InTileAt(margin, end.FramePoint) || Budget.Cancelled() ||
            TracedByAnotherTile(end.FramePoint, static_cast<std::int16_t>(t)))
            continue;
        try {
            if (!Walker.RecordWalkPoint(end.FramePoint, 1)) continue;
            continuations.Continuations.push_back({continuations.Count() - 1, t, end.Polyline});
            Walker.WalkOneWay(end.FramePoint, direction, Grids.CellOf(end.FramePoint[0], 0),
                              Grids.CellOf(end.FramePoint[1], 1));
        } catch (const Error&) {
            // What the continued walk recorded stays.
        }
        // Later ends that this walk passed need no walk of their own.
        MarkWalked(continuations, static_cast<std::int16_t>(tiles.size() - 1), continuations.Count() - 1);
    }
    OpenEnds.Close();
}

bool TTileSeams::TracedByAnotherTile(const DomainPoint& point, std::int16_t tile) const {
    const std::int32_t x = Grids.CellOf(point[0], 0);
    const std::int32_t y = Grids.CellOf(point[1], 1);
    for (std::int32_t i = std::max(x - 1, 0); i <= std::min(x + 1, Plan.GridCells[0]); ++i)
        for (std::int32_t j = std::max(y - 1, 0); j <= std::min(y + 1, Plan.GridCells[1]); ++j) {
            const std::int32_t owner = CellTile[static_cast<std::size_t>(i * (Plan.GridCells[1] + 1) + j)];
            if (owner >= 0 && owner != tile) return true;
        }
    return false;
}

void TTileSeams::MarkWalked(const TTilePolylines& tile, std::int16_t tileIndex, std::int32_t from) {
    for (std::int32_t n = std::max(from, 0); n < tile.Count(); ++n) {
        const std::int32_t first = tile.Starts[n];
        const std::int32_t end = tile.EndOf(n);
        std::int32_t cellX = 0;
        std::int32_t cellY = 0;
        for (std::int32_t k = first; k < end; ++k) {
            const DomainPoint point = Plan.Frame.FromDomain(tile.Points[k]);
            const std::int32_t x = Grids.CellOf(point[0], 0);
            const std::int32_t y = Grids.CellOf(point[1], 1);
            CellTile[static_cast<std::size_t>(x * (Plan.GridCells[1] + 1) + y)] = tileIndex;
            if (k == first)
                Grids.Visit(x, y);
            else
                Grids.MarkSegment(cellX, cellY, x, y);
            cellX = x;
            cellY = y;
        }
    }
}

}  // namespace vantorel
