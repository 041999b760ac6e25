#include "tracer/CellGrids.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace vantorel {

std::int32_t TCellGrids::CellOf(double coordinate, int axis) const {
    const double v = (coordinate - Plan.DomainMin[axis]) / Plan.CellSize[axis];
    if (!(v > 0)) return 0;
    if (v >= Plan.GridCells[axis]) return Plan.GridCells[axis];
    return CellIndex(v);
}

void TCellGrids::Fit() {
    const std::size_t stride = static_cast<std::size_t>(Plan.GridCells[1]) + 1;
    const std::size_t cells = (static_cast<std::size_t>(Plan.GridCells[0]) + 1) * stride;
    if (stride == Stride && Visited.size() == cells) return;
    Stride = stride;
    Visited.assign(cells, 0);
    Covered.assign(cells, 0);
    CellSegment.assign(cells, -1);
}

void TCellGrids::Clear(std::int32_t firstX, std::int32_t lastX, std::int32_t firstY, std::int32_t lastY) {
    for (std::int32_t i = firstX; i <= lastX; ++i) {
        std::memset(&Visited[Index(i, firstY)], 0, static_cast<std::size_t>(lastY - firstY + 1));
        std::memset(&Covered[Index(i, firstY)], 0, static_cast<std::size_t>(lastY - firstY + 1));
    }
    WalkSegments.clear();
    CellEntries.clear();
}

bool TCellGrids::MarkSegment(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t e) {
    // The start cell is where the walk already is: marked, never a collision.
    Visited[Index(a, b)] = 1;
    bool collided = false;
    if (c == a && e == b) return collided;

    const auto visit = [&](std::int32_t i, std::int32_t j) {
        std::uint8_t& cell = Visited[Index(i, j)];
        if (cell != 0)
            collided = true;
        else
            cell = 1;
    };
    // One cell per step along the longer axis; the other coordinate is
    // rounded half to even, as the process's rounding mode does.
    if (std::abs(c - a) >= std::abs(e - b)) {
        const std::int32_t s = c > a ? 1 : -1;
        const double slope = static_cast<double>(e - b) / (c - a);
        for (std::int32_t m = s;; m += s) {
            visit(a + m, static_cast<std::int32_t>(std::nearbyint(b + m * slope)));
            if (a + m == c) break;
        }
    } else {
        const std::int32_t s = e > b ? 1 : -1;
        const double slope = static_cast<double>(c - a) / (e - b);
        for (std::int32_t m = s;; m += s) {
            visit(static_cast<std::int32_t>(std::nearbyint(a + m * slope)), b + m);
            if (b + m == e) break;
        }
    }
    return collided;
}

void TCellGrids::CoverCells(const DomainPoint& point, bool newBranch) {
    const DomainPoint from = newBranch ? point : LastWalkPoint;
    const auto segment = static_cast<std::int32_t>(WalkSegments.size());
    WalkSegments.push_back({from, point});
    // Samples of the segment at most half a cell apart mark every cell it
    // passes through, but where it cuts a corner exactly.
    const double cells = std::max(std::fabs(point[0] - from[0]) / Plan.CellSize[0],
                                  std::fabs(point[1] - from[1]) / Plan.CellSize[1]);
    const std::int32_t pieces =
        1 + static_cast<std::int32_t>(std::min(2 * cells, 4.0 * std::max(Plan.GridCells[0], Plan.GridCells[1])));
    for (std::int32_t m = 0; m <= pieces; ++m) {
        const double t = static_cast<double>(m) / pieces;
        const std::int32_t x = CellOf(from[0] + t * (point[0] - from[0]), 0);
        const std::int32_t y = CellOf(from[1] + t * (point[1] - from[1]), 1);
        // The segment is listed once in each cell it passes.
        const std::size_t at = Index(x, y);
        const std::int32_t head = Covered[at] != 0 ? CellSegment[at] : -1;
        if (head >= 0 && CellEntries[static_cast<std::size_t>(head)].Segment == segment) continue;
        CellEntries.push_back({segment, head});
        CellSegment[at] = static_cast<std::int32_t>(CellEntries.size() - 1);
        Covered[at] = 1;
    }
    LastWalkPoint = point;
}

bool TCellGrids::WalkedNear(const DomainPoint& point, double reach) const {
    const std::int32_t x = CellOf(point[0], 0);
    const std::int32_t y = CellOf(point[1], 1);
    const auto near = [&](std::int32_t i, std::int32_t j) {
        if (Covered[Index(i, j)] == 0) return false;
        // The distance in cells from the point to each segment that passed
        // this cell.
        for (std::int32_t e = CellSegment[Index(i, j)]; e >= 0; e = CellEntries[static_cast<std::size_t>(e)].Next) {
            const TCellEntry& entry = CellEntries[static_cast<std::size_t>(e)];
            const auto& [from, to] = WalkSegments[static_cast<std::size_t>(entry.Segment)];
            const DomainPoint d{(to[0] - from[0]) / Plan.CellSize[0], (to[1] - from[1]) / Plan.CellSize[1]};
            const DomainPoint p{(point[0] - from[0]) / Plan.CellSize[0], (point[1] - from[1]) / Plan.CellSize[1]};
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
    for (std::int32_t i = std::max(x - 1, 0); i <= std::min(x + 1, Plan.GridCells[0]); ++i)
        for (std::int32_t j = std::max(y - 1, 0); j <= std::min(y + 1, Plan.GridCells[1]); ++j)
            if ((i != x || j != y) && near(i, j)) return true;
    return false;
}

}  // namespace vantorel
