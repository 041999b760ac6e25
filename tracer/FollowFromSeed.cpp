#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/Error.h"
#include "tracer/FVantorelLine.h"

namespace vantorel {
namespace {

// Consecutive moves that stay in the same or a side-adjacent cell before a
// direction counts as stalled.
constexpr int kMaxShortMoves = 50;

// Marking moves in a row that may run into traced cells: one is a crossing,
// two end the direction.
constexpr int kMaxCollisions = 2;

}  // namespace

std::int32_t TVantorelLine::GridCellOf(double coordinate, int axis) const {
    const double v = (coordinate - DomainMin[axis]) / CellSize[axis];
    if (!(v > 0)) return 0;
    if (v >= GridCells) return GridCells;
    return CellIndex(v);
}

DomainPoint TVantorelLine::OntoCurveAlongTileSide(const DomainPoint& clipped, const DomainPoint& beyond) {
    const bool crossesX = beyond[0] < TileLow[0] || beyond[0] > TileHigh[0];
    const bool crossesY = beyond[1] < TileLow[1] || beyond[1] > TileHigh[1];
    // Through a corner there is no one side to move along.
    if (crossesX == crossesY) return clipped;
    // A chord correction moves across the line from its reference to its
    // start: here, across the side's normal, so along the side.
    DomainPoint reference = clipped;
    const int axis = crossesX ? 0 : 1;
    reference[axis] = beyond[axis];
    DomainPoint corrected;
    double margin;
    if (!CorrectFrom(clipped, ValueAt(clipped), reference, CorrectionMode::Chord, corrected) ||
        !InTileAt(margin, corrected) || std::hypot(corrected[0] - clipped[0], corrected[1] - clipped[1]) > StepLength)
        return clipped;
    return corrected;
}

bool TVantorelLine::InZeroArea(const DomainPoint& point) const {
    if (ValueAt(point) != 0) return false;
    // Half a pixel away on all sides: inside or on the edge of an area most
    // of these are zero too, beside a crossing of lines (x^2 - y^2 at the
    // origin) at most the four diagonal ones.
    int zeros = 0;
    for (int a = -1; a <= 1; ++a)
        for (int b = -1; b <= 1; ++b)
            if ((a != 0 || b != 0) && ValueAt({point[0] + 0.5 * a * CellSize[0], point[1] + 0.5 * b * CellSize[1]}) == 0)
                ++zeros;
    return zeros >= kZeroAreaNeighbours;
}

void TVantorelLine::FollowFromSeed(const DomainPoint& seed, std::int32_t ix, std::int32_t iy) {
    try {
        DomainPoint v;
        if (!InitialTangent(seed, v)) {
            if (InZeroArea(seed)) {
                Output->ZeroArea = true;
                Visited[ix][iy] = 1;
                return;
            }
            // A singular point: drawn as itself; its cell stays free.
            RecordWalkPoint(seed, 1);
            return;
        }
        double seedMargin;
        if (!InTileAt(seedMargin, seed)) {
            Visited[ix][iy] = 1;
            return;
        }

        // The polyline of the first direction, when it starts at the seed.
        std::int32_t firstWay = -1;
        for (int direction = 1; direction <= 2; ++direction) {
            if (RecordWalkPoint(seed, 1)) {
                if (direction == 1)
                    firstWay = Output->Count() - 1;
                else if (firstWay >= 0)
                    Output->JoinStarts(firstWay, Output->Count() - 1);
            }
            v = {-v[0], -v[1]};
            switch (WalkOneWay(seed, v, seedMargin, ix, iy)) {
            case TWalkEnd::FirstStepFailed:
                Visited[ix][iy] = 1;
                return;
            case TWalkEnd::LeftTheRange:
                return;
            case TWalkEnd::Walked:
                break;
            }
            // Freed so that the other direction may start from it and pass it.
            Visited[ix][iy] = 0;
        }
        Visited[ix][iy] = 1;
    } catch (const Error&) {
        // The walk from this seed ends; what it recorded stays, and the scan
        // goes on with the next seed cell.
        Visited[ix][iy] = 1;
    }
}

TVantorelLine::TWalkEnd TVantorelLine::WalkOneWay(const DomainPoint& start, const DomainPoint& direction,
                                                  double startMargin, std::int32_t cellX, std::int32_t cellY) {
    double previousMargin = startMargin;
    DomainPoint w = direction;
    DomainPoint previous = start;
    int collisions = 0;
    int shortMoves = 0;

    DomainPoint current;
    if (!MayStep() || !StepAlongCurve(previous, w, current)) return TWalkEnd::FirstStepFailed;
    bool proceed;
    bool clipped;
    do {
        clipped = false;
        // The step goes on into the neighbouring tile: its polyline
        // continues this one.
        bool leavesTile = false;
        double margin;
        if (!InTileAt(margin, current)) {
            double rangeMargin;
            leavesTile = InRangeAt(rangeMargin, current);
            const DomainPoint beyond = current;
            // Cut the step back to just inside the border, by the margins'
            // linear interpolation.
            const double lambda = (previousMargin - kClipMargin) / (previousMargin - margin);
            current = {previous[0] + lambda * (current[0] - previous[0]),
                       previous[1] + lambda * (current[1] - previous[1])};
            if (!InTileAt(margin, current)) return TWalkEnd::LeftTheRange;
            if (leavesTile) current = OntoCurveAlongTileSide(current, beyond);
            clipped = true;
        } else {
            previousMargin = margin;
        }

        const std::int32_t previousCellX = cellX;
        const std::int32_t previousCellY = cellY;
        cellX = GridCellOf(current[0], 0);
        cellY = GridCellOf(current[1], 1);

        const bool meetsEnd = !leavesTile && ReachesOpenEnd(current, start);
        if (RecordWalkPoint(current, 0) && (leavesTile || meetsEnd)) Output->EndAtTileBorder(current);
        // A continued walk that reaches another walk's open end is joined to
        // it there rather than run on beside it.
        if (meetsEnd) return TWalkEnd::Walked;

        if (std::abs(cellX - previousCellX) + std::abs(cellY - previousCellY) > 1) {
            const bool collided = MarkSegment(previousCellX, previousCellY, cellX, cellY);
            collisions = collided ? collisions + 1 : 0;
            proceed = collisions < kMaxCollisions && !clipped;
            shortMoves = 0;
        } else {
            // Same or side-adjacent cell: nothing to mark.
            ++shortMoves;
            proceed = shortMoves < kMaxShortMoves;
        }
        if (proceed) {
            previous = current;
            proceed = MayStep() && StepAlongCurve(previous, w, current);
        }
    } while (proceed && collisions < kMaxCollisions && !clipped);
    return TWalkEnd::Walked;
}

}  // namespace vantorel
