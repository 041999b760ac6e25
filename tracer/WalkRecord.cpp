#include <algorithm>
#include <cmath>

#include "tracer/FVantorelLine.h"

namespace vantorel {

bool TVantorelLine::RecordWalkPoint(const DomainPoint& point, std::int32_t newBranch) {
    if (!std::isfinite(point[0]) || !std::isfinite(point[1])) {
        BranchBroken = true;
        return false;
    }
    CoverCells(point, newBranch == 1);
    const DomainPoint inDomain = Frame.ToDomain(point);
    if (!Definedness.IsDefinedAt(inDomain)) {
        BranchBroken = true;
        return false;
    }
    Output->Record(inDomain, BranchBroken || newBranch == 1);
    BranchBroken = false;
    return true;
}

void TVantorelLine::CoverCells(const DomainPoint& point, bool newBranch) {
    const DomainPoint from = newBranch ? point : LastWalkPoint;
    const auto segment = static_cast<std::int32_t>(WalkSegments.size());
    WalkSegments.push_back({from, point});
    // Samples of the segment at most half a cell apart mark every cell it
    // passes through, but where it cuts a corner exactly.
    const double cells = std::max(std::fabs(point[0] - from[0]) / CellSize[0],
                                  std::fabs(point[1] - from[1]) / CellSize[1]);
    const std::int32_t pieces = 1 + static_cast<std::int32_t>(std::min(2 * cells, 4.0 * kMaxGridCells));
    for (std::int32_t m = 0; m <= pieces; ++m) {
        const double t = static_cast<double>(m) / pieces;
        const std::int32_t x = GridCellOf(from[0] + t * (point[0] - from[0]), 0);
        const std::int32_t y = GridCellOf(from[1] + t * (point[1] - from[1]), 1);
        // The segment is listed once in each cell it passes.
        const std::int32_t head = Covered[x][y] != 0 ? CellSegment[x][y] : -1;
        if (head >= 0 && CellEntries[static_cast<std::size_t>(head)].Segment == segment) continue;
        CellEntries.push_back({segment, head});
        CellSegment[x][y] = static_cast<std::int32_t>(CellEntries.size() - 1);
        Covered[x][y] = 1;
    }
    LastWalkPoint = point;
}

bool TVantorelLine::WalkedNear(const DomainPoint& point, double reach) const {
    const std::int32_t x = GridCellOf(point[0], 0);
    const std::int32_t y = GridCellOf(point[1], 1);
    const auto near = [&](std::int32_t i, std::int32_t j) {
        if (Covered[i][j] == 0) return false;
        // The distance in cells from the point to each segment that passed
        // this cell.
        for (std::int32_t e = CellSegment[i][j]; e >= 0; e = CellEntries[static_cast<std::size_t>(e)].Next) {
            const auto& [from, to] = WalkSegments[static_cast<std::size_t>(CellEntries[static_cast<std::size_t>(e)].Segment)];
            const DomainPoint d{(to[0] - from[0]) / CellSize[0], (to[1] - from[1]) / CellSize[1]};
            const DomainPoint p{(point[0] - from[0]) / CellSize[0], (point[1] - from[1]) / CellSize[1]};
            const double lengthSquared = d[0] * d[0] + d[1] * d[1];
            const double t =
                lengthSquared > 0 ? std::clamp((p[0] * d[0] + p[1] * d[1]) / lengthSquared, 0.0, 1.0) : 0.0;
            const DomainPoint gap{p[0] - t * d[0], p[1] - t * d[1]};
            if (gap[0] * gap[0] + gap[1] * gap[1] <= reach * reach) return true;
        }
        return false;
    };
    // The point's own cell first: where a walk passed near, it usually did.
    if (near(x, y)) return true;
    for (std::int32_t i = std::max(x - 1, 0); i <= std::min(x + 1, GridCells); ++i)
        for (std::int32_t j = std::max(y - 1, 0); j <= std::min(y + 1, GridCells); ++j)
            if ((i != x || j != y) && near(i, j)) return true;
    return false;
}

}  // namespace vantorel
