#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "model/CurveStore.h"
#include "model/DomainRecord.h"
#include "model/FormulaSet.h"
#include "tracer/CompiledCurveFormula.h"
#include "tracer/FVantorelLine.h"
#include "common/TaskRunner.h"

namespace vantorel {

// Seed cells per axis and grid cells per axis of every trace: one grid cell
// per panel pixel.
constexpr std::int32_t kDrawSeedCells = 37;
constexpr std::int32_t kDrawGridCells = kPanelSize;
static_assert(kDrawSeedCells <= kMaxSeedCells && kDrawGridCells <= kMaxGridCells);
// The same on both axes of the square panel.
constexpr std::array<std::int32_t, 2> kDrawSeedGrid{kDrawSeedCells, kDrawSeedCells};
constexpr std::array<std::int32_t, 2> kDrawCellGrid{kDrawGridCells, kDrawGridCells};

// Traces formulas of a set into a store, each split into tiles that run side
// by side; the tracers, the tiles' times and the threads are kept from one
// trace to the next, so that a drag's traces allocate nothing new and order
// their tiles by what the last trace took.
class TCurveTracing {
public:
    // Traces again formula k (1..FunctionCount()) where which[k - 1] is set
    // and the formula is accepted (a rejected piece has none), on
    // up to `threads` threads, into `store`, which keeps the others. A
    // formula's polylines are the same on any number of threads. Returns
    // false when `cancel` was set before the traces ended: the formulas
    // being traced then hold what was traced so far. A region traced to
    // the end is shaded by its boundary; any other formula traced has no
    // shade.
    bool Trace(TFormulaSet& formulas, const TDomainRecord& domain, const std::array<bool, kMaxFormulas>& which,
               TCurveStore& store, std::int32_t threads, const std::atomic<bool>* cancel = nullptr,
               TTraceDepth depth = TTraceDepth::Certified);

    // What the running Trace has traced so far, for a picture that grows
    // while a long trace runs: for each formula being traced of which at
    // least one tile has ended, `into` takes the polylines of the tiles
    // that have, in place of its own; it keeps the others. Returns whether
    // it took any. May be called from another thread while Trace runs.
    bool CopyTracedSoFar(TCurveStore& into) const;

private:
    // One formula's trace while its tiles run: the plan they share, what
    // each tile found, the tiles still running, how long each tile took
    // when last traced and, before that, the work estimated for it.
    struct TFormulaTrace {
        TTracePlan Plan;
        std::vector<TTilePolylines> Tiles;
        std::atomic<std::int32_t> TilesLeft{0};
        std::vector<std::chrono::steady_clock::duration> TileTime;
        std::vector<std::int64_t> TileWork;
        // [t]: tile t of this trace has ended; under ProgressLock.
        std::vector<std::uint8_t> TileEnded;
    };

    // Shades each region of `which` from its traced boundary, its pixels
    // split among up to `threads` threads.
    void ShadeRegions(TFormulaSet& formulas, const TDomainRecord& domain, const std::array<bool, kMaxFormulas>& which,
                      TCurveStore& store, std::int32_t threads);

    // What each thread that traces keeps from one tile to the next: its
    // tracer, and the formula it traces as the tracer asks about it.
    struct TTracingWorker {
        TVantorelLine Tracer;
        TCompiledCurveFormula Formula;
    };

    // Traces tile t of formula k with a worker and an evaluator of formula
    // k that no other thread uses; the last tile of a formula to end joins
    // the formula's polylines into the store.
    void TraceTileOf(std::int32_t k, std::size_t t, TTracingWorker& worker, TEvaluatorBytes_64& evaluator,
                     TTraceDepth depth);

    // The worker of each thread that traces, made when first needed.
    std::vector<std::unique_ptr<TTracingWorker>> Workers;
    // [k - 1]: formula k's trace and where it records.
    std::array<TFormulaTrace, kMaxFormulas> Traces;
    std::array<TCurveSink, kMaxFormulas> Sinks;
    std::vector<TTraceTile> Tiles;
    // The formulas of the last Trace; under ProgressLock.
    std::array<bool, kMaxFormulas> Tracing{};
    // Guards TileEnded and Tracing, and the tiles' polylines from the time
    // a tile has ended, against CopyTracedSoFar.
    mutable std::mutex ProgressLock;
    // The threads that trace side by side.
    TTaskRunner Tracers;
};

}  // namespace vantorel
