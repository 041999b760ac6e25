#include <algorithm>
#include <cmath>

#include "tracer/FVantorelLine.h"

namespace vantorel {

void TVantorelLine::RecordWalkPoint(const DomainPoint& point, std::int32_t newBranch) {
    if (!std::isfinite(point[0]) || !std::isfinite(point[1])) {
        BranchBroken = true;
        return;
    }
    CoverCells(point, newBranch == 1);
    if (!Definedness.IsDefinedAt(point)) {
        BranchBroken = true;
        return;
    }
    RecordNode(point, BranchBroken ? 1 : newBranch);
    BranchBroken = false;
}

void TVantorelLine::CoverCells(const DomainPoint& point, bool newBranch) {
    const DomainPoint from = newBranch ? point : LastWalkPoint;
    // Samples of the segment at most half a cell apart mark every cell it
    // passes through, but where it cuts a corner exactly.
    const double cells = std::max(std::fabs(point[0] - from[0]) / CellSize[0],
                                  std::fabs(point[1] - from[1]) / CellSize[1]);
    const std::int32_t pieces = 1 + static_cast<std::int32_t>(std::min(2 * cells, 4.0 * kMaxGridCells));
    for (std::int32_t m = 0; m <= pieces; ++m) {
        const double t = static_cast<double>(m) / pieces;
        Covered[GridCellOf(from[0] + t * (point[0] - from[0]), 0)]
               [GridCellOf(from[1] + t * (point[1] - from[1]), 1)] = 1;
    }
    LastWalkPoint = point;
}

}  // namespace vantorel
