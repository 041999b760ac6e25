#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "model/CurveTracing.h"
#include "model/ZeroAreaShade.h"
#include "tracer/JoinPolylines.h"

namespace vantorel {

bool TCurveTracing::Trace(TFormulaSet& formulas, const TDomainRecord& domain,
                          const std::array<bool, kMaxFormulas>& asked, TCurveStore& store, std::int32_t threads,
                          const std::atomic<bool>* cancel, TTraceDepth depth) {
    // A place whose piece was rejected has no formula to trace.
    std::array<bool, kMaxFormulas> which{};
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k) which[k - 1] = asked[k - 1] && formulas.Accepted(k);
    // Compiled here, off the window's thread, and cancelled as the trace is.
    if (!formulas.Compile(which, cancel)) return false;
    if (Workers.empty()) Workers.push_back(std::make_unique<TTracingWorker>());
    const InRangeMethod inRange = InRangeMethod::Bind<&TDomainRecord::InRange2DLine>(domain);
    Tiles = SplitIntoTiles(kDrawSeedGrid);

    // Every tile of a formula shares one plan, made here on the caller's
    // thread: it samples F a hundred times, a tiny part of a trace.
    std::vector<std::pair<std::int32_t, std::size_t>> tasks;
    {
        const std::lock_guard<std::mutex> guard(ProgressLock);
        Tracing = which;
        for (std::int32_t k = formulas.FunctionCount() + 1; k <= kMaxFormulas; ++k) Tracing[k - 1] = false;
    }
    for (std::int32_t k = 1; k <= formulas.FunctionCount(); ++k) {
        if (!which[k - 1]) continue;
        store.InitializeCurves(false, k);
        store.Relation(k) = formulas.Relation(k);
        Sinks[k - 1] = {&store, k};
        TFormulaTrace& trace = Traces[k - 1];
        trace.Plan =
            PlanTrace(inRange, domain.TraceStep(), domain.MinCorner(), domain.MaxCorner(), kDrawSeedGrid, kDrawCellGrid);
        {
            const std::lock_guard<std::mutex> guard(ProgressLock);
            // One more for the walks continued across tiles.
            trace.Tiles.resize(Tiles.size() + 1);
            trace.TileEnded.assign(Tiles.size(), 0);
        }
        trace.TileTime.resize(Tiles.size());
        trace.TilesLeft = static_cast<std::int32_t>(Tiles.size());
        for (std::size_t t = 0; t < Tiles.size(); ++t) tasks.emplace_back(k, t);
    }
    // The longest tiles first, so that a short tile and not a long one runs
    // last on its own: judged by the last traces, or while a formula has
    // none, by every formula's estimate.
    const bool estimated = std::any_of(tasks.begin(), tasks.end(), [this](const auto& task) {
        return Traces[task.first - 1].TileTime[task.second].count() == 0;
    });
    for (std::int32_t k = 1; estimated && k <= formulas.FunctionCount(); ++k) {
        if (!which[k - 1]) continue;
        TTracingWorker& worker = *Workers[0];
        worker.Tracer.SetCancelRequest(cancel);
        worker.Formula.Load(formulas.Evaluator(k));
        worker.Tracer.TakePlan(Traces[k - 1].Plan, worker.Formula);
        Traces[k - 1].TileWork = worker.Tracer.EstimateTileWork(Tiles);
    }
    std::stable_sort(tasks.begin(), tasks.end(), [this, estimated](const auto& a, const auto& b) {
        const TFormulaTrace& traceA = Traces[a.first - 1];
        const TFormulaTrace& traceB = Traces[b.first - 1];
        return estimated ? traceA.TileWork[a.second] > traceB.TileWork[b.second]
                         : traceA.TileTime[a.second] > traceB.TileTime[b.second];
    });

    const auto count = static_cast<std::int32_t>(tasks.size());
    // A tracer per thread: a tile starts from scratch on any tracer, and one
    // tracer's arrays stay in the caches from one tile to the next.
    const std::int32_t workers = std::max(1, std::min(threads, count));
    if (static_cast<std::int32_t>(Workers.size()) < workers) Workers.resize(static_cast<std::size_t>(workers));
    // Generated code writes working cells in its formula's table, so threads
    // tracing the same formula need their own copies; each thread loads its
    // own, side by side.
    formulas.ReserveThreads(which, static_cast<std::size_t>(workers));
    Tracers.Run(count, workers, [&](std::int32_t task, std::int32_t worker) {
        const auto& [k, t] = tasks[static_cast<std::size_t>(task)];
        const auto w = static_cast<std::size_t>(worker);
        if (!Workers[w]) Workers[w] = std::make_unique<TTracingWorker>();
        Workers[w]->Tracer.SetCancelRequest(cancel);
        TraceTileOf(k, t, *Workers[w], formulas.EvaluatorForThread(k, w), depth);
    });
    // As a serial trace of every formula in turn leaves it.
    if (formulas.FunctionCount() >= 1) store.SetCurrentCurve(formulas.FunctionCount());
    const bool ended = cancel == nullptr || !cancel->load();
    if (ended) ShadeRegions(formulas, domain, which, store, threads);
    return ended;
}

void TCurveTracing::ShadeRegions(TFormulaSet& formulas, const TDomainRecord& domain,
                                 const std::array<bool, kMaxFormulas>& which, TCurveStore& store,
                                 std::int32_t threads) {
    for (std::int32_t k = 1; k <= formulas.FunctionCount(); ++k) {
        if (!which[k - 1]) continue;
        TRegionShade& shade = store.Shade(k);
        if (!formulas.Relation(k).IsRegion()) {
            const std::vector<TTilePolylines>& tiles = Traces[k - 1].Tiles;
            if (std::any_of(tiles.begin(), tiles.end(), [](const TTilePolylines& tile) { return tile.ZeroArea; })) {
                ShadeZeroArea(shade, domain, formulas.Evaluator(k));
                DrawZeroAreaEdge(store, k, shade, domain);
            } else
                shade.Share.clear();
            continue;
        }
        // The shade calls the value code alone, which writes nothing in its
        // table: every shading thread calls the one evaluator.
        const std::vector<TEvaluatorBytes_64*> evaluators(static_cast<std::size_t>(std::max(1, threads)),
                                                          &formulas.Evaluator(k));
        ShadeRegion(shade, domain, store.Curve(k), formulas.Relation(k).Inside(), evaluators, Tracers);
    }
}

void TCurveTracing::TraceTileOf(std::int32_t k, std::size_t t, TTracingWorker& worker,
                                TEvaluatorBytes_64& evaluator, TTraceDepth depth) {
    TFormulaTrace& trace = Traces[k - 1];
    const auto start = std::chrono::steady_clock::now();
    TVantorelLine& tracer = worker.Tracer;
    worker.Formula.Load(evaluator);
    tracer.TakePlan(trace.Plan, worker.Formula);
    tracer.TraceTile(Tiles[t], trace.Tiles[t], depth);
    trace.TileTime[t] = std::chrono::steady_clock::now() - start;
    {
        const std::lock_guard<std::mutex> guard(ProgressLock);
        trace.TileEnded[t] = 1;
    }
    // The other tiles' polylines are complete once the count reaches 0.
    if (trace.TilesLeft.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        tracer.ContinueAcrossTiles(trace.Tiles);
        JoinTilePolylines(trace.Tiles, trace.Plan.TileJoinReach(),
                          RecordNodeMethod::Bind<&TCurveSink::RecordNode>(Sinks[k - 1]));
    }
}

bool TCurveTracing::CopyTracedSoFar(TCurveStore& into) const {
    const std::lock_guard<std::mutex> guard(ProgressLock);
    bool copied = false;
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k) {
        const TFormulaTrace& trace = Traces[k - 1];
        if (!Tracing[k - 1] || std::find(trace.TileEnded.begin(), trace.TileEnded.end(), 1) == trace.TileEnded.end())
            continue;
        into.InitializeCurves(false, k);
        for (std::size_t t = 0; t < trace.TileEnded.size(); ++t) {
            if (trace.TileEnded[t] == 0) continue;
            const TTilePolylines& tile = trace.Tiles[t];
            for (std::int32_t n = 0; n < tile.Count(); ++n)
                for (std::int32_t m = tile.Starts[n]; m < tile.EndOf(n); ++m)
                    into.RecordNode(k, tile.Points[m], m == tile.Starts[n] ? 1 : 0);
        }
        copied = true;
    }
    return copied;
}

}  // namespace vantorel
