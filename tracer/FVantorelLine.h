#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

#include "common/Points.h"
#include "jit/CodeBuffer.h"
#include "jit/EvaluatorBytes_64_Linux.h"
#include "tracer/CurveReach.h"
#include "tracer/FormulaDefinedness.h"
#include "tracer/IntervalEvaluator.h"
#include "tracer/TilePolylines.h"
#include "tracer/TracePlan.h"
#include "tracer/TraceTiles.h"

namespace vantorel {

// What the value code returns where F is not defined; compared exactly.
constexpr double UndefinedValue = 1511724757.0;

// A clipped step ends this far inside the drawable rectangle, in frame units.
constexpr double kClipMargin = 1e-8;

// A sign change this near a walk, in grid cells, lies on the curve walked:
// half a pixel from the middle of a quarter-pixel leaf's side.
constexpr double kCertifiedReach = 0.5;

// Of the eight samples around a zero of F, as many as this are zero too
// where F is zero on an area.
constexpr int kZeroAreaNeighbours = 5;

// A seed this near a walk, in grid cells, belongs to the curve walked.
constexpr double kSeedWalkedReach = 1.0;

// The samples FindSeedInCell takes in one seed cell.
constexpr int kSeedSamples = 9;

// Steps of curve following in one trace, over all walks and shared by its
// tiles as their seed cells: far more than the longest curve a 528-cell grid
// can hold needs (about 280,000 steps), so it only ends walks that would go
// on without end.
constexpr std::int64_t kMaxStepsPerTrace = 2'000'000;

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

// How far a trace goes: the fast picture alone, or that picture with the
// proof that it misses nothing (see CertifyTile), which costs more.
enum class TTraceDepth { Fast, Certified };

// How CorrectToCurve moves a point: along the gradient (seed search), or
// across the chord from the last curve point (curve following), which keeps
// the step length.
enum class CorrectionMode { Gradient, Chord };

// Finds the zero set of one compiled formula inside a rectangle and hands it,
// point by point in domain coordinates, to a sink as polylines. The domain
// is split into tiles (see SplitIntoTiles), each traced on its own: by one
// tracer in turn, or by several side by side, with the same polylines.
// Every trace and every tile starts from scratch; the object is kept only so
// that its grids need no allocation. Inside, everything is in the trace
// frame: points in the square -2..2 that the domain is mapped onto (see
// TTraceFrame); points leave the frame only for the callbacks and the
// definedness check. Whether a point lies on the curve is decided at the
// point alone (see CurveReach.h).
class TVantorelLine : private TTracePlan {
public:
    // F's value, gradient and Hessian at a point of the frame, in the
    // frame's coordinates.
    struct TLocalExpansion {
        DomainPoint Point;
        double Value;
        std::array<double, 2> Gradient;
        std::array<double, 4> Hessian;
        bool Known;
    };

    // Traces the formula: plans the trace, traces every tile in turn and
    // joins their polylines into the sink.
    void TraceCurve(TEvaluatorBytes_64& evaluator, InRangeMethod inRange, RecordNodeMethod recordNode,
                    double h, const DomainPoint& domainMin, const DomainPoint& domainMax,
                    std::int32_t seedCells, std::int32_t gridCells);

    // Binds the formula and the range test, fits the frame to the domain
    // and builds both grids. h is the base step in domain units along the
    // domain's diagonal.
    void PlanTrace(TEvaluatorBytes_64& evaluator, InRangeMethod inRange, double h, const DomainPoint& domainMin,
                   const DomainPoint& domainMax, std::int32_t seedCells, std::int32_t gridCells);

    // The plan of the last PlanTrace or TakePlan, for the tracers of other
    // threads to take.
    const TTracePlan& Plan() const { return *this; }

    // Takes a plan made by another tracer, for `evaluator`: the formula the
    // plan was made for, or a copy of it that no other thread calls.
    void TakePlan(const TTracePlan& plan, TEvaluatorBytes_64& evaluator);

    // The flag that, set from any thread, says the trace is no longer
    // wanted: the trace looks at it between seeds and between steps and ends
    // early, keeping what it recorded. Kept for every later trace; nullptr
    // for none.
    void SetCancelRequest(const std::atomic<bool>* cancelRequest) { CancelRequest = cancelRequest; }

    // How much work each tile of the planned trace is likely to be, before
    // any was traced: the sign changes F shows on a lattice of half seed
    // cells over the tile, since the walks along the curve are the bulk of
    // a trace.
    std::vector<std::int64_t> EstimateTileWork(const std::vector<TTraceTile>& tiles) const;

    // Traces one tile of the planned trace into `output`: seeds from the
    // tile's seed cells, each followed in both directions until it leaves
    // the tile, unless its cell of the fine grid is already traced, then the
    // completion pass over the tile and, for a certified trace, the
    // certification that nothing in the tile is left out.
    void TraceTile(const TTraceTile& tile, TTilePolylines& output, TTraceDepth depth = TTraceDepth::Certified);

    // After every tile: where a walk left its tile and the neighbouring
    // tile has no walk to join it (a branch too narrow for its lattice),
    // walks on over the whole domain until it meets any tile's walks, into
    // the last of `tiles`, which holds these continuations.
    void ContinueAcrossTiles(std::vector<TTilePolylines>& tiles);

    // What TraceTile does before its scan: binds the output, restricts the
    // walks to the tile and clears the tile's cells.
    void BeginTile(const TTraceTile& tile, TTilePolylines& output);

    // The seed scan: follows the seed of every seed cell of the tile whose
    // grid cell is still free.
    void ScanSeeds();

    // After the seed scan: finds the pieces it missed (closed pieces smaller
    // than its cells) where a pixel-scale lattice over the tile shows a sign
    // change that no walk passed near, and follows them as seeds.
    void CompleteTrace();

    // After the completion pass: proves that no piece of the curve in the
    // tile is left out. A quadtree discards every box whose interval of F
    // excludes 0 or where F is nowhere defined, refines the rest to a
    // quarter of a pixel, and follows the curve from every leaf where F
    // changes sign, proven where F is continuous there and found by finer
    // samples elsewhere, that no walk passed within half a pixel of.
    void CertifyTile();

    // What the last CertifyTile did: the boxes it evaluated, the leaves it
    // reached, the sign changes no walk had passed, and the walks it
    // started from them.
    struct TCertification {
        std::int64_t Boxes = 0;
        std::int64_t Leaves = 0;
        std::int64_t Missed = 0;
        std::int64_t Followed = 0;
    };
    const TCertification& LastCertification() const { return Certification; }

    // Newton's method along a fixed or gradient direction; result is written
    // only on success. Fails where it cannot move, on any value that is not
    // finite, and after a bounded number of iterations.
    bool CorrectToCurve(const DomainPoint& start, const DomainPoint& reference, CorrectionMode mode,
                        DomainPoint& result);

    // What a sign change of F between two points turned out to be: the
    // curve, a pole (F grows towards it instead of shrinking), or neither,
    // where F is undefined on the way or its steps ran out.
    enum class TBracketEnd { Curve, Pole, Undecided };

    // Narrows the segment from a (value fa) to b (value fb), where F
    // changes sign, until it pins the curve or shows a pole; `where`
    // receives the middle of the narrowed segment in both cases, and is
    // left alone otherwise.
    TBracketEnd NarrowBracket(const DomainPoint& a, const DomainPoint& b, double fa, double fb, DomainPoint& where);

    // Marks the cells from (a, b) to (c, e) in Visited; true when a cell after
    // the first was already marked.
    bool MarkSegment(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t e);

    // Walks the curve from a seed in its free grid cell (ix, iy), both ways.
    void FollowFromSeed(const DomainPoint& seed, std::int32_t ix, std::int32_t iy);

    // Whether grid cell (i, j) is traced, and whether a walk passed it.
    bool IsVisited(std::int32_t i, std::int32_t j) const { return Visited[i][j] != 0; }
    bool IsCovered(std::int32_t i, std::int32_t j) const { return Covered[i][j] != 0; }

    // Where the seed scan samples a seed cell, as parts of its side.
    const std::array<double, 3>& SampleFractions() const { return SampleFraction; }

private:
    // How a walk in one direction ended: its first step failed, a step left
    // the range where the curve may be drawn, or it ran its course (to the
    // tile's border, into traced cells, to a stall or to a point it cannot
    // pass).
    enum class TWalkEnd { FirstStepFailed, LeftTheRange, Walked };

    // The curve point found from the best of nine samples of seed cell (i, j).
    bool FindSeedInCell(std::int32_t i, std::int32_t j, DomainPoint& seed);

    // CorrectToCurve from a start whose expansion, or value, is known.
    bool CorrectFrom(const TLocalExpansion& start, const DomainPoint& reference, CorrectionMode mode,
                     DomainPoint& result);
    bool CorrectFrom(const DomainPoint& start, double startValue, const DomainPoint& reference, CorrectionMode mode,
                     DomainPoint& result);

    // A point with F's value and gradient there.
    struct TPointSlope {
        DomainPoint Point;
        double Value;
        std::array<double, 2> Gradient;
    };

    // Where a point lies: within reach of the curve, beside a pole that
    // looks like a zero to first order, or beyond reach.
    enum class TReach { OnCurve, Pole, Beyond };

    // Whether the curve passes within the share of a pixel of `at`, with
    // F's expansion there when the caller has it; a point on the curve
    // leaves its expansion for the next step of a walk.
    TReach ReachOf(const TPointSlope& at, const TLocalExpansion* expansion);

    // Newton's method from `at` (see CorrectToCurve), the expansion there
    // given when known.
    bool Correct(TPointSlope at, const TLocalExpansion* startExpansion, const DomainPoint& reference,
                 CorrectionMode mode, DomainPoint& result);

    // Whether the curve passes within the share of a pixel of the point F
    // was expanded at.
    bool OnCurve(const TLocalExpansion& at) const {
        return at.Value != UndefinedValue && LiesOnCurve(DistanceToCurve(at.Value, at.Gradient, at.Hessian), CellSize[0]);
    }

    // Walks the curve from `start`, on it and in grid cell (cellX, cellY),
    // in the direction of travel `direction`, recording every point after
    // `start`; startMargin is InTileAt's margin there.
    TWalkEnd WalkOneWay(const DomainPoint& start, const DomainPoint& direction, double startMargin,
                        std::int32_t cellX, std::int32_t cellY);

    // Hands a point of a walk to the output where the formula is defined
    // there, and says whether it did; an undefined point is left out and
    // splits the polyline. Every point, recorded or not, covers the cells
    // the walk passes.
    bool RecordWalkPoint(const DomainPoint& point, std::int32_t newBranch);

    // A first tangent v at p; false where the gradient vanishes.
    bool InitialTangent(const DomainPoint& p, DomainPoint& v);

    // The next curve point q after p in the direction of travel w (rewritten
    // to the displacement along the tangent of the last try).
    bool StepAlongCurve(const DomainPoint& p, DomainPoint& w, DomainPoint& q);

    // Whether F is zero at `point` and at most of the samples half a pixel
    // around it, as it is inside or at the edge of an area where F is zero:
    // there a point with no tangent is part of the area, no dot of its own.
    bool InZeroArea(const DomainPoint& point) const;

    // Whether the trace is no longer wanted.
    bool Cancelled() const { return CancelRequest != nullptr && CancelRequest->load(std::memory_order_relaxed); }

    // Counts a step of curve following; false when the step budget is spent
    // or the trace is cancelled.
    bool MayStep() { return --StepsLeft >= 0 && !Cancelled(); }

    // F, its gradient, and its second-order expansion, at a point of the
    // frame; UndefinedValue stays as it is.
    double ValueAt(const DomainPoint& point) const;
    void GradientAt(const DomainPoint& point, std::array<double, 2>& gradient) const;
    TLocalExpansion ExpansionAt(const DomainPoint& point) const;

    // The caller's range test at a point of the frame.
    bool InRangeAt(double& margin, const DomainPoint& point) const {
        return InRange(margin, Frame.ToDomain(point));
    }

    // The same within the tile: a walk ends where it leaves the tile, while
    // corrections may go beyond it to find the curve.
    bool InTileAt(double& margin, const DomainPoint& point) const;

    // The point on the curve near `clipped`, a step cut back to just inside
    // the tile from `beyond`, found by moving along the side it crossed:
    // the neighbouring tile's walk ends as near the same point from the
    // other side. `clipped` itself where that fails.
    DomainPoint OntoCurveAlongTileSide(const DomainPoint& clipped, const DomainPoint& beyond);

    // Whether a point of the frame lies in the tile.
    bool InTile(const DomainPoint& point) const {
        return point[0] >= TileLow[0] && point[0] <= TileHigh[0] && point[1] >= TileLow[1] &&
               point[1] <= TileHigh[1];
    }

    // The grid cell of a point that the range test accepted, held inside the
    // grid: such a point may still lie a rounding error outside the domain
    // (or outside it altogether when the caller's rectangle is larger), and
    // the cell indexes Visited.
    std::int32_t GridCellOf(double coordinate, int axis) const;

    // Marks Covered along the segment from the last walk point to `point`,
    // or the cell of `point` alone when a polyline starts.
    void CoverCells(const DomainPoint& point, bool newBranch);

    // Whether a walk of this trace passed within `reach` cells of `point`.
    bool WalkedNear(const DomainPoint& point, double reach) const;

    // Marks the cells the polylines of tile number tileIndex pass, from
    // polyline `from` on, as traced, where a continued walk collides, and as
    // that tile's in CellTile.
    void MarkWalked(const TTilePolylines& tile, std::int16_t tileIndex, std::int32_t from = 0);

    // While walks are continued across tiles: whether `point` lies within
    // joining reach of an open end of a tile's walk other than the one at
    // `start`, where the continued walk began; that end is then met, and
    // needs no continued walk of its own.
    bool ReachesOpenEnd(const DomainPoint& point, const DomainPoint& start);

    // Whether a polyline of a tile other than `tile` passes within a cell of
    // a point: the curve there is traced, and a walk that reached the point
    // need not go on.
    bool TracedByAnotherTile(const DomainPoint& point, std::int16_t tile) const;

    // The completion pass on one seed cell, (i, j) from the tile's first:
    // follows every uncovered sign change between neighbouring lattice
    // points of the cell. Returns whether it met poles.
    bool CompleteSeedCell(std::int32_t i, std::int32_t j);

    // A box of the frame.
    struct TFrameBox {
        DomainPoint Low;
        DomainPoint High;
    };

    // The domain's coordinates of the frame's low to high on an axis, as an
    // interval that holds what the frame-to-domain map rounds them to.
    TInterval DomainInterval(double low, double high, int axis) const;

    // Whether F is exactly zero at the box's corners and centre.
    bool ZeroAtCornersAndCentre(const TFrameBox& box) const;

    // Looks for sign changes of F in a leaf of the certification quadtree.
    void ExamineLeaf(const TFrameBox& box, bool continuous);

    // A sign change between a and b that the certification found: true
    // where a walk passed within half a pixel, or does after following it.
    bool FollowCertifiedChange(const DomainPoint& a, const DomainPoint& b, double fa, double fb);

    // Lattice point (a, b) of the tile.
    DomainPoint LatticePoint(std::int32_t a, std::int32_t b) const { return {LatticeLine[0][a], LatticeLine[1][b]}; }

    // The same over a lattice kFineDivisions times finer, for a cell whose
    // lattice met a pole.
    void CompleteSeedCellFinely(std::int32_t i, std::int32_t j);

    // Follows the curve between lattice points a and b, whose values fa and
    // fb have opposite signs, unless a walk passed near (the point found on
    // it within seedReach cells of a walk starts none). Returns whether a
    // pole lies between them instead.
    bool FollowSignChange(const DomainPoint& a, const DomainPoint& b, double fa, double fb,
                          double seedReach = kSeedWalkedReach);

    // Whether the seed scan's samples of seed cell (i, j) show a value too far
    // from zero, for how fast it changes, for a zero to lie in the cell.
    bool SeedCellClearOfZeros(std::int32_t i, std::int32_t j) const;

    // The formula as this tracer calls it.
    TEvaluatorBytes_64* Evaluator = nullptr;
    CodeEntry ValueOf;
    // [cell along x][cell along y]; non-zero once traced.
    std::array<std::array<std::uint8_t, kMaxGridCells + 1>, kMaxGridCells + 1> Visited{};
    // Sample positions inside a seed cell.
    std::array<double, 3> SampleFraction{1.0 / 6.0, 1.0 / 2.0, 5.0 / 6.0};
    // The expansion at the point the last step ended on, which the next
    // step starts from.
    TLocalExpansion LastExpansion{};
    // The tile being traced, and its sides in the frame: minus and plus
    // infinity where the side is the domain's.
    TTraceTile Tile;
    DomainPoint TileLow{};
    DomainPoint TileHigh{};
    TTilePolylines* Output = nullptr;
    // [seed cell along x][seed cell along y]: the values of FindSeedInCell's
    // samples, in its order.
    std::array<std::array<std::array<double, kSeedSamples>, kMaxSeedCells>, kMaxSeedCells> SeedSamples{};
    // [cell along x][cell along y]: non-zero where a walk of this trace has
    // passed, whether its points were recorded or not.
    std::array<std::array<std::uint8_t, kMaxGridCells + 1>, kMaxGridCells + 1> Covered{};
    TFormulaDefinedness Definedness;
    TIntervalEvaluator Intervals;
    TCertification Certification;
    std::vector<TFrameBox> CertificationBoxes;
    // Steps still allowed in this trace.
    std::int64_t StepsLeft = 0;
    // The flag of SetCancelRequest.
    const std::atomic<bool>* CancelRequest = nullptr;
    DomainPoint LastWalkPoint{};
    // The segments walked in this trace, and where Covered is set, the last
    // of them that passed the cell.
    std::vector<std::array<DomainPoint, 2>> WalkSegments;
    // Where Covered is set, the first of the cell's entries in CellEntries:
    // each names a segment that passed the cell and the cell's next entry
    // (-1 after the last), so that every segment through a cell is found.
    struct TCellEntry {
        std::int32_t Segment;
        std::int32_t Next;
    };
    std::array<std::array<std::int32_t, kMaxGridCells + 1>, kMaxGridCells + 1> CellSegment;
    std::vector<TCellEntry> CellEntries;
    // The last walk point was left out: the next recorded one starts a
    // polyline.
    bool BranchBroken = false;
    // Lattice intervals per seed cell side; the values of the tile's
    // lattice, [along x][along y] from the tile's first lines, where
    // LatticeSampled is set.
    std::int32_t LatticeDivisions = 0;
    std::vector<double> Lattice;
    std::vector<std::uint8_t> LatticeSampled;
    // The tile lattice's lines: [axis][index].
    std::array<std::vector<double>, 2> LatticeLine;
    // The values of a finer lattice over one seed cell.
    std::vector<double> FineLattice;
    // The tiles of TraceCurve's trace.
    std::vector<TTilePolylines> TileOutputs;
    // While walks are continued across tiles, the tiles' open ends that no
    // neighbouring tile's end matched; empty otherwise.
    std::vector<DomainPoint> OpenEnds;
    std::vector<std::uint8_t> OpenEndMet;
    // [cell along x * (GridCells + 1) + cell along y]: while walks are
    // continued across tiles, the tile whose polyline has a point in the
    // cell, or -1. A trace has a few dozen tiles at most.
    std::vector<std::int16_t> CellTile;
};

}  // namespace vantorel
