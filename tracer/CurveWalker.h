#pragma once

#include <cstdint>

#include "common/Points.h"
#include "tracer/CellGrids.h"
#include "tracer/CurveCorrector.h"
#include "tracer/CurveStepper.h"
#include "tracer/FramedFormula.h"
#include "tracer/OpenEnds.h"
#include "tracer/TilePolylines.h"
#include "tracer/TraceBudget.h"
#include "tracer/TracePlan.h"

namespace vantorel {

// A clipped step ends this far inside the drawable rectangle, in frame units.
constexpr double kClipMargin = 1e-8;

// A seed this near a walk, in grid cells, belongs to the curve walked.
constexpr double kSeedWalkedReach = 1.0;

// Of the eight samples around a zero of F, as many as this are zero too
// where F is zero on an area.
constexpr int kZeroAreaNeighbours = 5;

// How a walk in one direction ended: its first step failed, a step left the
// range where the curve may be drawn, or it ran its course (to the tile's
// border, into traced cells, to a stall or to a point it cannot pass).
enum class TWalkEnd { FirstStepFailed, LeftTheRange, Walked };

// Follows the curve inside one tile: from a seed both ways, or from a
// bracketed sign change, recording every defined point into the tile's
// polylines and marking the cells it passes.
class TCurveWalker {
public:
    TCurveWalker(const TFramedFormula& formula, TCurveCorrector& corrector, TCurveStepper& stepper,
                 TCellGrids& grids, TTraceBudget& budget, TOpenEnds& openEnds, const TTracePlan& plan)
        : Formula(formula), Corrector(corrector), Stepper(stepper), Grids(grids), Budget(budget), OpenEnds(openEnds),
          Plan(plan) {}

    // Walks from now on restricted to the tile from `low` to `high` in the
    // frame (infinite where a side is the domain's), into `output`.
    void BeginTile(const DomainPoint& low, const DomainPoint& high, TTilePolylines& output);

    TTilePolylines& Output() const { return *Polylines; }

    // Walks the curve from a seed in its free grid cell (ix, iy), both ways.
    void FollowFromSeed(const DomainPoint& seed, std::int32_t ix, std::int32_t iy);

    // Follows the curve between a and b, whose values fa and fb have
    // opposite signs, unless a walk passed near (the point found on it
    // within seedReach cells of a walk starts none). Returns whether a pole
    // lies between them instead.
    bool FollowSignChange(const DomainPoint& a, const DomainPoint& b, double fa, double fb,
                          double seedReach = kSeedWalkedReach);

    // Walks the curve from `start`, on it, in the tile and in grid cell
    // (cellX, cellY), in the direction of travel `direction`, recording
    // every point after `start`.
    TWalkEnd WalkOneWay(const DomainPoint& start, const DomainPoint& direction, std::int32_t cellX,
                        std::int32_t cellY);

    // Hands a point of a walk to the output where the formula is defined
    // there, and says whether it did; an undefined point is left out and
    // splits the polyline. Every point, recorded or not, covers the cells
    // the walk passes.
    bool RecordWalkPoint(const DomainPoint& point, std::int32_t newBranch);

    // The range test within the tile: a walk ends where it leaves the tile,
    // while corrections may go beyond it to find the curve.
    bool InTileAt(double& margin, const DomainPoint& point) const;

    // Whether a point of the frame lies in the tile.
    bool InTile(const DomainPoint& point) const {
        return point[0] >= TileLow[0] && point[0] <= TileHigh[0] && point[1] >= TileLow[1] &&
               point[1] <= TileHigh[1];
    }

private:
    // The part of the step from `from`, in the tile, to `to`, beyond it,
    // that ends just inside the border it crosses first.
    double InsidePart(const DomainPoint& from, const DomainPoint& to) const;

    // The point on the curve near `clipped`, a step cut back to just inside
    // the tile from `beyond`, found by moving along the side it crossed:
    // the neighbouring tile's walk ends as near the same point from the
    // other side. `clipped` itself where that fails.
    DomainPoint OntoCurveAlongTileSide(const DomainPoint& clipped, const DomainPoint& beyond);

    // Whether F is zero at `point` and at most of the samples half a pixel
    // around it, as it is inside or at the edge of an area where F is zero:
    // there a point with no tangent is part of the area, no dot of its own.
    bool InZeroArea(const DomainPoint& point) const;

    const TFramedFormula& Formula;
    TCurveCorrector& Corrector;
    TCurveStepper& Stepper;
    TCellGrids& Grids;
    TTraceBudget& Budget;
    TOpenEnds& OpenEnds;
    const TTracePlan& Plan;
    TTilePolylines* Polylines = nullptr;
    // The tile's sides in the frame.
    DomainPoint TileLow{};
    DomainPoint TileHigh{};
    // The last walk point was left out: the next recorded one starts a
    // polyline.
    bool BranchBroken = false;
};

}  // namespace vantorel
