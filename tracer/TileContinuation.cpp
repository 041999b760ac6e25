#include <algorithm>
#include <cmath>

#include "common/Error.h"
#include "tracer/FVantorelLine.h"
#include "tracer/JoinPolylines.h"

namespace vantorel {

void TVantorelLine::ContinueAcrossTiles(std::vector<TTilePolylines>& tiles) {
    TTilePolylines& continuations = tiles.back();
    continuations.Clear();
    const std::vector<std::array<std::size_t, 2>> unmatched = UnmatchedBorderEnds(tiles, TileJoinReach());
    if (unmatched.empty()) return;

    // The whole domain, its cells marked where any tile's walks went, so
    // that a continued walk ends where it meets them.
    BeginTile({{0, 0}, {SeedCells, SeedCells}}, continuations);
    CellTile.assign(static_cast<std::size_t>((GridCells + 1) * (GridCells + 1)), -1);
    for (std::size_t t = 0; t + 1 < tiles.size(); ++t) MarkWalked(tiles[t], static_cast<std::int16_t>(t));

    OpenEnds.clear();
    for (const auto& [t, e] : unmatched) OpenEnds.push_back(tiles[t].BorderEnds[e].FramePoint);
    OpenEndMet.assign(OpenEnds.size(), 0);
    for (std::size_t u = 0; u < unmatched.size(); ++u) {
        if (OpenEndMet[u] != 0) continue;
        const auto& [t, e] = unmatched[u];
        const TTilePolylines& tile = tiles[t];
        const TTilePolylines::TBorderEnd& end = tile.BorderEnds[e];
        const std::int32_t last = tile.EndOf(end.Polyline) - 1;
        if (last <= tile.Starts[end.Polyline]) continue;
        const DomainPoint before = Frame.FromDomain(tile.Points[last - 1]);
        const DomainPoint direction{end.FramePoint[0] - before[0], end.FramePoint[1] - before[1]};
        double margin;
        if (!InTileAt(margin, end.FramePoint) || Cancelled() ||
            TracedByAnotherTile(end.FramePoint, static_cast<std::int16_t>(t)))
            continue;
        try {
            if (!RecordWalkPoint(end.FramePoint, 1)) continue;
            continuations.Continuations.push_back({continuations.Count() - 1, t, end.Polyline});
            WalkOneWay(end.FramePoint, direction, margin, GridCellOf(end.FramePoint[0], 0),
                       GridCellOf(end.FramePoint[1], 1));
        } catch (const Error&) {
            // What the continued walk recorded stays.
        }
        // Later ends that this walk passed need no walk of their own.
        MarkWalked(continuations, static_cast<std::int16_t>(tiles.size() - 1), continuations.Count() - 1);
    }
    OpenEnds.clear();
}

bool TVantorelLine::ReachesOpenEnd(const DomainPoint& point, const DomainPoint& start) {
    const double reach = TileJoinReach();
    for (std::size_t u = 0; u < OpenEnds.size(); ++u) {
        const DomainPoint& end = OpenEnds[u];
        if (end == start || OpenEndMet[u] != 0) continue;
        if (std::hypot(point[0] - end[0], point[1] - end[1]) <= reach) {
            OpenEndMet[u] = 1;
            return true;
        }
    }
    return false;
}

bool TVantorelLine::TracedByAnotherTile(const DomainPoint& point, std::int16_t tile) const {
    const std::int32_t x = GridCellOf(point[0], 0);
    const std::int32_t y = GridCellOf(point[1], 1);
    // Looks at the point's cell and its neighbours, clamped to 0..GridCells at the domain's edges.
    for (std::int32_t i = std::max(x - 1, 0); i <= std::min(x + 1, GridCells); ++i)
        for (std::int32_t j = std::max(y - 1, 0); j <= std::min(y + 1, GridCells); ++j) {
            const std::int32_t owner = CellTile[static_cast<std::size_t>(i * (GridCells + 1) + j)];
            // The end's own tile does not count, since its walk marked these cells on the way out.
            if (owner >= 0 && owner != tile) return true;
        }
    return false;
}

void TVantorelLine::MarkWalked(const TTilePolylines& tile, std::int16_t tileIndex, std::int32_t from) {
    for (std::int32_t n = std::max(from, 0); n < tile.Count(); ++n) {
        const std::int32_t first = tile.Starts[n];
        const std::int32_t end = tile.EndOf(n);
        std::int32_t cellX = 0;
        std::int32_t cellY = 0;
        for (std::int32_t k = first; k < end; ++k) {
            const DomainPoint point = Frame.FromDomain(tile.Points[k]);
            const std::int32_t x = GridCellOf(point[0], 0);
            const std::int32_t y = GridCellOf(point[1], 1);
            CellTile[static_cast<std::size_t>(x * (GridCells + 1) + y)] = tileIndex;
            if (k == first)
                Visited[x][y] = 1;
            else
                MarkSegment(cellX, cellY, x, y);
            cellX = x;
            cellY = y;
        }
    }
}

}  // namespace vantorel
