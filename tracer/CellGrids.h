#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/Points.h"
#include "tracer/TracePlan.h"

namespace vantorel {

// The cell of a coordinate quotient v (offset from the domain's minimum
// divided by the cell width): truncated toward zero, one lower when v is
// negative, so -0.5 is in cell -1 and a negative whole number v in v - 1.
// Quotients beyond the int32 range, and not-a-number, give the int32
// extremes, which lie outside every grid.
constexpr std::int32_t CellIndex(double v) {
    constexpr double kLimit = 2147483647.0;
    if (v >= 0) return v < kLimit ? static_cast<std::int32_t>(v) : std::numeric_limits<std::int32_t>::max();
    if (v < 0)
        return v > -kLimit ? static_cast<std::int32_t>(v) - 1 : std::numeric_limits<std::int32_t>::min();
    return std::numeric_limits<std::int32_t>::min();
}

// What the walks of a trace left on the fine grid of pixel-sized cells: the
// cells they traced (a walk that runs into them ends, a seed in them is
// not followed), the cells they passed, and the segments through each
// passed cell, which tell how near a point a walk went.
class TCellGrids {
public:
    explicit TCellGrids(const TTracePlan& plan) : Plan(plan) {}

    // Sizes the grids for the plan's cells, all free.
    void Fit();

    // The grid cell of a frame coordinate that the range test accepted,
    // held inside the grid: such a point may still lie a rounding error
    // outside the domain (or outside it altogether when the caller's
    // rectangle is larger).
    std::int32_t CellOf(double coordinate, int axis) const;

    // Clears the cells from (firstX, firstY) to (lastX, lastY) and forgets
    // every segment: a tile starts.
    void Clear(std::int32_t firstX, std::int32_t lastX, std::int32_t firstY, std::int32_t lastY);

    // Whether grid cell (i, j) is traced, and whether a walk passed it.
    bool IsVisited(std::int32_t i, std::int32_t j) const { return Visited[Index(i, j)] != 0; }
    bool IsCovered(std::int32_t i, std::int32_t j) const { return Covered[Index(i, j)] != 0; }

    // Marks cell (i, j) traced, or frees it again.
    void Visit(std::int32_t i, std::int32_t j) { Visited[Index(i, j)] = 1; }
    void Free(std::int32_t i, std::int32_t j) { Visited[Index(i, j)] = 0; }

    // Marks the cells from (a, b) to (c, e) traced; true when a cell after
    // the first was already.
    bool MarkSegment(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t e);

    // Marks the cells along the segment from the last walk point to
    // `point` as passed, or the cell of `point` alone when a polyline
    // starts.
    void CoverCells(const DomainPoint& point, bool newBranch);

    // Whether a walk passed within `reach` cells of `point`.
    bool WalkedNear(const DomainPoint& point, double reach) const;

private:
    // Where cell (i, j) is in the grids: i along x, j along y, each
    // 0..GridCells.
    std::size_t Index(std::int32_t i, std::int32_t j) const {
        return static_cast<std::size_t>(i) * Stride + static_cast<std::size_t>(j);
    }

    const TTracePlan& Plan;
    std::size_t Stride = 0;
    // By Index; non-zero once traced.
    std::vector<std::uint8_t> Visited;
    // By Index: non-zero where a walk of this trace has passed, whether its
    // points were recorded or not.
    std::vector<std::uint8_t> Covered;
    DomainPoint LastWalkPoint{};
    // The segments walked in this tile.
    std::vector<std::array<DomainPoint, 2>> WalkSegments;
    // Where Covered is set, the first of the cell's entries in CellEntries:
    // each names a segment that passed the cell and the cell's next entry
    // (-1 after the last), so that every segment through a cell is found.
    struct TCellEntry {
        std::int32_t Segment;
        std::int32_t Next;
    };
    std::vector<std::int32_t> CellSegment;
    std::vector<TCellEntry> CellEntries;
};

}  // namespace vantorel
