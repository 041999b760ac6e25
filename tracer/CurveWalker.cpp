#include "tracer/CurveWalker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/Error.h"
#include "tracer/CurveReach.h"

namespace vantorel {
namespace {

// Consecutive moves that stay in the same or a side-adjacent cell before a
// direction counts as stalled.
constexpr int kMaxShortMoves = 50;

// Marking moves in a row that may run into traced cells: one is a crossing,
// two end the direction.
constexpr int kMaxCollisions = 2;

// A lattice crossing this near a walk, in grid cells, lies on the walked
// curve: on an edge of two pixels the secant misses a smooth curve by far
// less. A pole beside a traced line lies farther (half the 2.3 pixels
// between the zero lines of tan(35.6x)) and is searched.
constexpr double kCrossingWalkedReach = 0.5;

}  // namespace

void TCurveWalker::BeginTile(const DomainPoint& low, const DomainPoint& high, TTilePolylines& output) {
    Polylines = &output;
    TileLow = low;
    TileHigh = high;
    BranchBroken = false;
}

DomainPoint TCurveWalker::OntoCurveAlongTileSide(const DomainPoint& clipped, const DomainPoint& beyond) {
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
    if (!Corrector.CorrectFrom(clipped, Formula.ValueAt(clipped), reference, CorrectionMode::Chord, corrected) ||
        !InTileAt(margin, corrected) ||
        std::hypot(corrected[0] - clipped[0], corrected[1] - clipped[1]) > Plan.StepLength)
        return clipped;
    return corrected;
}

bool TCurveWalker::InZeroArea(const DomainPoint& point) const {
    // A fallback value of zero where F is not defined is no area of zeros.
    const auto zeroAt = [&](const DomainPoint& p) { return Formula.ValueAt(p) == 0 && Formula.IsDefinedAt(p); };
    if (!zeroAt(point)) return false;
    // Half a pixel away on all sides: inside or on the edge of an area most
    // of these are zero too, beside a crossing of lines (x^2 - y^2 at the
    // origin) at most the four diagonal ones.
    int zeros = 0;
    for (int a = -1; a <= 1; ++a)
        for (int b = -1; b <= 1; ++b)
            if ((a != 0 || b != 0) &&
                zeroAt({point[0] + 0.5 * a * Plan.CellSize[0], point[1] + 0.5 * b * Plan.CellSize[1]}))
                ++zeros;
    return zeros >= kZeroAreaNeighbours;
}

void TCurveWalker::FollowFromSeed(const DomainPoint& seed, std::int32_t ix, std::int32_t iy) {
    try {
        DomainPoint v;
        if (!Stepper.InitialTangent(seed, v)) {
            if (InZeroArea(seed)) {
                Polylines->ZeroArea = true;
                Grids.Visit(ix, iy);
                return;
            }
            // A singular point: drawn as itself; its cell stays free.
            RecordWalkPoint(seed, 1);
            return;
        }
        double margin;
        if (!InTileAt(margin, seed)) {
            Grids.Visit(ix, iy);
            return;
        }

        // The polyline of the first direction, when it starts at the seed.
        std::int32_t firstWay = -1;
        for (int direction = 1; direction <= 2; ++direction) {
            if (RecordWalkPoint(seed, 1)) {
                if (direction == 1)
                    firstWay = Polylines->Count() - 1;
                else if (firstWay >= 0)
                    Polylines->JoinStarts(firstWay, Polylines->Count() - 1);
            }
            v = {-v[0], -v[1]};
            switch (WalkOneWay(seed, v, ix, iy)) {
            case TWalkEnd::FirstStepFailed:
                Grids.Visit(ix, iy);
                return;
            case TWalkEnd::LeftTheRange:
                return;
            case TWalkEnd::Walked:
                break;
            }
            // Freed so that the other direction may start from it and pass it.
            Grids.Free(ix, iy);
        }
        Grids.Visit(ix, iy);
    } catch (const Error&) {
        // The walk from this seed ends; what it recorded stays, and the scan
        // goes on with the next seed cell.
        Grids.Visit(ix, iy);
    }
}

TWalkEnd TCurveWalker::WalkOneWay(const DomainPoint& start, const DomainPoint& direction, std::int32_t cellX,
                                  std::int32_t cellY) {
    DomainPoint w = direction;
    DomainPoint previous = start;
    int collisions = 0;
    int shortMoves = 0;

    DomainPoint current;
    if (!Budget.MayStep() || !Stepper.StepAlongCurve(previous, w, current)) return TWalkEnd::FirstStepFailed;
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
            leavesTile = Plan.InRangeAt(rangeMargin, current);
            const DomainPoint beyond = current;
            // Cut the step back to just inside the border it crossed first.
            const double lambda = InsidePart(previous, current);
            current = {previous[0] + lambda * (current[0] - previous[0]),
                       previous[1] + lambda * (current[1] - previous[1])};
            if (!InTileAt(margin, current)) return TWalkEnd::LeftTheRange;
            if (leavesTile) current = OntoCurveAlongTileSide(current, beyond);
            clipped = true;
        }

        const std::int32_t previousCellX = cellX;
        const std::int32_t previousCellY = cellY;
        cellX = Grids.CellOf(current[0], 0);
        cellY = Grids.CellOf(current[1], 1);

        const bool meetsEnd = !leavesTile && OpenEnds.Reaches(current, start, Plan.TileJoinReach());
        if (RecordWalkPoint(current, 0) && (leavesTile || meetsEnd)) Polylines->EndAtTileBorder(current);
        // A continued walk that reaches another walk's open end is joined to
        // it there rather than run on beside it.
        if (meetsEnd) return TWalkEnd::Walked;

        if (std::abs(cellX - previousCellX) + std::abs(cellY - previousCellY) > 1) {
            const bool collided = Grids.MarkSegment(previousCellX, previousCellY, cellX, cellY);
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
            proceed = Budget.MayStep() && Stepper.StepAlongCurve(previous, w, current);
        }
    } while (proceed && collisions < kMaxCollisions && !clipped);
    return TWalkEnd::Walked;
}

bool TCurveWalker::RecordWalkPoint(const DomainPoint& point, std::int32_t newBranch) {
    if (!std::isfinite(point[0]) || !std::isfinite(point[1])) {
        BranchBroken = true;
        return false;
    }
    Grids.CoverCells(point, newBranch == 1);
    const DomainPoint inDomain = Plan.Frame.ToDomain(point);
    if (!Formula.IsDefinedAt(point)) {
        BranchBroken = true;
        return false;
    }
    Polylines->Record(inDomain, BranchBroken || newBranch == 1);
    BranchBroken = false;
    return true;
}

bool TCurveWalker::FollowSignChange(const DomainPoint& a, const DomainPoint& b, double fa, double fb,
                                    double seedReach) {
    // Where the secant through the two values crosses zero: on the curve
    // within a small part of the edge where F is smooth.
    const double secant = fa / (fa - fb);
    const DomainPoint crossing{a[0] + secant * (b[0] - a[0]), a[1] + secant * (b[1] - a[1])};
    if (Grids.WalkedNear(crossing, kCrossingWalkedReach)) {
        // A pole beside a traced curve looks traced too. Across a pole F
        // at the secant's zero is at least as large as at the nearer end,
        // and larger than at both where the pole lies near the middle;
        // across a zero it is far smaller.
        const double between = Formula.ValueAt(crossing);
        return std::isfinite(between) && std::fabs(between) > std::max(std::fabs(fa), std::fabs(fb));
    }
    DomainPoint seed;
    switch (Corrector.NarrowBracket(a, b, fa, fb, seed)) {
    case TBracketEnd::Curve:
        break;
    case TBracketEnd::Pole:
        // The edges of the lattice rows beside it cross the same pole: they
        // need not search it again.
        Grids.CoverCells(seed, true);
        return true;
    case TBracketEnd::Undecided:
        return false;
    }
    // The lattice's outer edges run along the border, where no walk starts.
    double margin;
    if (!InTileAt(margin, seed) || !(margin > kClipMargin)) return false;
    if (!Formula.IsDefinedAt(seed)) {
        // The zero of a fallback value: its neighbours need not look again.
        Grids.CoverCells(seed, true);
        return false;
    }

    const std::int32_t ix = CellIndex((seed[0] - Plan.DomainMin[0]) / Plan.CellSize[0]);
    const std::int32_t iy = CellIndex((seed[1] - Plan.DomainMin[1]) / Plan.CellSize[1]);
    if (ix < 0 || ix >= Plan.GridCells[0] || iy < 0 || iy >= Plan.GridCells[1] || Grids.WalkedNear(seed, seedReach))
        return false;
    FollowFromSeed(seed, ix, iy);
    return false;
}

double TCurveWalker::InsidePart(const DomainPoint& from, const DomainPoint& to) const {
    double part = 1;
    // The range's margin along the step, taken as linear: it is a distance
    // to the border nearest the points, which near the end of a step is
    // the border crossed.
    double fromMargin;
    double toMargin;
    Plan.InRangeAt(fromMargin, from);
    if (!Plan.InRangeAt(toMargin, to) && fromMargin > toMargin)
        part = std::min(part, (fromMargin - kClipMargin) / (fromMargin - toMargin));
    // The tile's sides, exactly.
    for (int k = 0; k < 2; ++k) {
        if (to[k] < TileLow[k]) part = std::min(part, (from[k] - TileLow[k] - kClipMargin) / (from[k] - to[k]));
        if (to[k] > TileHigh[k]) part = std::min(part, (TileHigh[k] - from[k] - kClipMargin) / (to[k] - from[k]));
    }
    return std::max(part, 0.0);
}

bool TCurveWalker::InTileAt(double& margin, const DomainPoint& point) const {
    const bool inRange = Plan.InRangeAt(margin, point);
    for (int k = 0; k < 2; ++k) margin = std::min({margin, point[k] - TileLow[k], TileHigh[k] - point[k]});
    return inRange && margin >= 0;
}

}  // namespace vantorel
