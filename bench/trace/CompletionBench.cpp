// How a trace's time splits between the seed scan (with the plan, the walks
// continued across tiles and the joining of the tiles' polylines), the
// completion pass that finds what the scan missed, the certification that
// proves nothing is missed (with the boxes it evaluates and the pieces it
// found), and the check that the formula is defined at every recorded
// point: for the default formulas, a
// family of ovals denser than the seed grid, and a formula with a domain of
// definition.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "DefaultFormulas.h"
#include "model/Drawing.h"
#include "tracer/CompiledCurveFormula.h"
#include "tracer/FVantorelLine.h"
#include "tracer/FormulaDefinedness.h"
#include "tracer/JoinPolylines.h"

namespace vantorel::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Nanoseconds(Clock::duration elapsed) { return std::chrono::duration<double, std::nano>(elapsed).count(); }

// Argument 1..4: a default formula; 5: dense ovals; 6: a half circle drawn
// from a square root.
std::string FormulaOf(std::int64_t k) {
    if (k <= 4) return kDefaultFormulas[k - 1];
    return k == 5 ? "sin(40x)sin(40y)-0.5" : "sqrt(1-x^2)-y";
}

void BM_TracePhases(benchmark::State& state) {
    auto drawing = std::make_unique<TDrawing>();
    for (std::int32_t i = 1; i <= 4; ++i) drawing->TakeParameter({1, i}, kParameters[i - 1]);
    for (std::int32_t i = 1; i <= 3; ++i) drawing->TakeParameter({2, i}, kParameters[3 + i]);
    drawing->Draw({-2, -2}, {2, 2}, FormulaOf(state.range(0)));
    TEvaluatorBytes_64& evaluator = drawing->FormulasToCall().Evaluator(1);
    const TDomainRecord& domain = drawing->Domain();
    const InRangeMethod inRange = InRangeMethod::Bind<&TDomainRecord::InRange2DLine>(drawing->Domain());
    const RecordNodeMethod recordNode = RecordNodeMethod::Bind<&TCurveStore::RecordNodeLine>(drawing->StoreToFill());
    const auto tracer = std::make_unique<TVantorelLine>();
    TCompiledCurveFormula formula;
    formula.Load(evaluator);

    const std::vector<TTraceTile> tiles = SplitIntoTiles(kDrawSeedGrid);
    std::vector<TTilePolylines> outputs(tiles.size() + 1);
    double scanNs = 0;
    double completionNs = 0;
    double certificationNs = 0;
    TCertification found;
    for (auto _ : state) {
        drawing->StoreToFill().InitializeCurves(false, 1);
        auto start = Clock::now();
        tracer->PlanTrace(formula, inRange, domain.TraceStep(), domain.MinCorner(), domain.MaxCorner(), kDrawSeedGrid,
                          kDrawCellGrid);
        for (std::size_t t = 0; t < tiles.size(); ++t) {
            tracer->BeginTile(tiles[t], outputs[t]);
            tracer->ScanSeeds();
            const auto scanned = Clock::now();
            scanNs += Nanoseconds(scanned - start);
            tracer->CompleteTrace();
            const auto completed = Clock::now();
            completionNs += Nanoseconds(completed - scanned);
            tracer->CertifyTile();
            start = Clock::now();
            certificationNs += Nanoseconds(start - completed);
            const TCertification& tile = tracer->LastCertification();
            found.Boxes += tile.Boxes;
            found.Leaves += tile.Leaves;
            found.Missed += tile.Missed;
            found.Followed += tile.Followed;
        }
        tracer->ContinueAcrossTiles(outputs);
        JoinTilePolylines(outputs, tracer->Plan().TileJoinReach(), recordNode);
        scanNs += Nanoseconds(Clock::now() - start);
    }

    // The check runs once per point handed to the store.
    const WireArray& curve = drawing->Store().Curve(1);
    std::int64_t points = 0;
    for (std::int32_t w = 0; w <= curve.Last; ++w) points += curve.Wires[w].Last + 1;
    // The tracer's check, loaded as each trace loads it.
    TFormulaDefinedness definedness;
    definedness.Load(evaluator);
    constexpr int kRounds = 100;
    bool sink = true;
    const auto start = Clock::now();
    for (int round = 0; round < kRounds; ++round)
        for (std::int32_t w = 0; w <= curve.Last; ++w)
            for (std::int32_t n = 0; n <= curve.Wires[w].Last; ++n) {
                const TFloatPoint& p = curve.Wires[w].Points[n];
                sink = sink && definedness.IsDefinedAt({(p.X - domain.PanelOffset()[0]) / domain.PanelScale()[0],
                                                        (domain.PanelOffset()[1] - p.Y) / domain.PanelScale()[1]});
            }
    benchmark::DoNotOptimize(sink);
    const double checkNs = Nanoseconds(Clock::now() - start) / kRounds;

    const double iterations = static_cast<double>(state.iterations());
    const double traceNs = (scanNs + completionNs) / iterations;
    state.counters["scan_us"] = scanNs / iterations / 1000;
    state.counters["completion_us"] = completionNs / iterations / 1000;
    state.counters["completion_share"] = completionNs / iterations / traceNs;
    state.counters["certification_us"] = certificationNs / iterations / 1000;
    state.counters["boxes"] = static_cast<double>(found.Boxes) / iterations;
    state.counters["leaves"] = static_cast<double>(found.Leaves) / iterations;
    // Sign changes no walk of the fast picture passed near, and the walks
    // the certification started from them.
    state.counters["missed"] = static_cast<double>(found.Missed) / iterations;
    state.counters["followed"] = static_cast<double>(found.Followed) / iterations;
    state.counters["definedness_us"] = checkNs / 1000;
    state.counters["definedness_share"] = checkNs / traceNs;
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_TracePhases)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
