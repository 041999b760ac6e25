#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "common/Points.h"
#include "tracer/CellGrids.h"
#include "tracer/CompletionPass.h"
#include "tracer/CurveCorrector.h"
#include "tracer/CurveFormula.h"
#include "tracer/CurveStepper.h"
#include "tracer/CurveWalker.h"
#include "tracer/FramedFormula.h"
#include "tracer/OpenEnds.h"
#include "tracer/SeedScan.h"
#include "tracer/TileCertifier.h"
#include "tracer/TilePolylines.h"
#include "tracer/TileSeams.h"
#include "tracer/TraceBudget.h"
#include "tracer/TracePlan.h"
#include "tracer/TraceTiles.h"

namespace vantorel {

// How far a trace goes: the fast picture alone, or that picture with the
// proof that it misses nothing (see TTileCertifier), which costs more.
enum class TTraceDepth { Fast, Certified };

// Finds the zero set of one formula inside a rectangle and hands it, point
// by point in domain coordinates, to a sink as polylines. The domain is
// split into tiles (see SplitIntoTiles), each traced on its own: by one
// tracer in turn, or by several side by side, with the same polylines.
// Every trace and every tile starts from scratch; the object is kept only so
// that its grids need no allocation. Inside, everything is in the trace
// frame: points in the square -2..2 that the domain is mapped onto (see
// TTraceFrame); points leave the frame only for the callbacks and the
// formula. Whether a point lies on the curve is decided at the point alone
// (see CurveReach.h).
//
// A tile's trace is the seed scan, the completion pass and, for a certified
// trace, the certification, each a part of its own that walks the curve
// through the walker; this class plans, binds them to the formula and the
// tile, and joins the tiles.
class TVantorelLine {
public:
    TVantorelLine();
    TVantorelLine(const TVantorelLine&) = delete;
    TVantorelLine& operator=(const TVantorelLine&) = delete;

    // Traces the formula: plans the trace, traces every tile in turn and
    // joins their polylines into the sink.
    void TraceCurve(const TCurveFormula& formula, InRangeMethod inRange, RecordNodeMethod recordNode, double h,
                    const DomainPoint& domainMin, const DomainPoint& domainMax, std::array<std::int32_t, 2> seedCells,
                    std::array<std::int32_t, 2> gridCells);

    // Binds the formula and the range test, fits the frame to the domain
    // and builds both grids. h is the base step in domain units along the
    // domain's diagonal. The formula must outlive the trace.
    void PlanTrace(const TCurveFormula& formula, InRangeMethod inRange, double h, const DomainPoint& domainMin,
                   const DomainPoint& domainMax, std::array<std::int32_t, 2> seedCells,
                   std::array<std::int32_t, 2> gridCells);

    // The plan of the last PlanTrace or TakePlan, for the tracers of other
    // threads to take.
    const TTracePlan& Plan() const { return TracePlan; }

    // Takes a plan made by another tracer, for `formula`: the formula the
    // plan was made for, or a copy of it that no other thread calls.
    void TakePlan(const TTracePlan& plan, const TCurveFormula& formula);

    // The flag that, set from any thread, says the trace is no longer
    // wanted: the trace looks at it between seeds and between steps and ends
    // early, keeping what it recorded. Kept for every later trace; nullptr
    // for none.
    void SetCancelRequest(const std::atomic<bool>* cancelRequest) { Budget.SetCancelRequest(cancelRequest); }

    // See the free EstimateTileWork, for the planned trace.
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

    // The phases of TraceTile, one at a time, for tests and benchmarks:
    // BeginTile binds the output, restricts the walks to the tile and
    // clears the tile's cells; then the seed scan, the completion pass and
    // the certification of the tile begun.
    void BeginTile(const TTraceTile& tile, TTilePolylines& output);
    void ScanSeeds() { Seeds.Scan(Tile); }
    void CompleteTrace() { Completion.Complete(Tile); }
    void CertifyTile() { Certifier.Certify(Tile); }

    // What the last CertifyTile did.
    const TCertification& LastCertification() const { return Certifier.Last(); }

    // The parts, as a trace leaves them.
    TCurveCorrector& Corrector() { return CurveCorrector; }
    TCurveWalker& Walker() { return CurveWalker; }
    TCellGrids& Grids() { return CellGrids; }
    const TSeedScan& SeedScan() const { return Seeds; }

private:
    TTracePlan TracePlan;
    TFramedFormula Formula;
    TTraceBudget Budget;
    TOpenEnds OpenEnds;
    TCellGrids CellGrids;
    TCurveCorrector CurveCorrector;
    TCurveStepper Stepper;
    TCurveWalker CurveWalker;
    TSeedScan Seeds;
    TCompletionPass Completion;
    TTileCertifier Certifier;
    TTileSeams Seams;
    // The tile being traced.
    TTraceTile Tile;
    // The tiles of TraceCurve's trace.
    std::vector<TTilePolylines> TileOutputs;
};

}  // namespace vantorel
