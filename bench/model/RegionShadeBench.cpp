// One shade on -2..2 from its traced boundary, as a drag shades it after
// each trace, on one and on four threads, with the generated-code calls a
// shade makes against the panel's pixels: the unit disc's inside, and where
// the first default formula is below 0, with the other benchmarks' values.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CountedEntry.h"
#include "DefaultFormulas.h"
#include "model/Drawing.h"
#include "model/RegionShade.h"

namespace vantorel::bench {
namespace {

// The value calls of one shade on one thread: its only calls of generated
// code, since a boundary pixel takes its slope from its corners.
void CountCalls(benchmark::State& state, TDrawing& drawing, TTaskRunner& runner) {
    TEvaluatorBytes_64& evaluator = drawing.FormulasToCall().Evaluator(1);
    CountedEntry value;
    value.Install(evaluator.ValueCode);
    TEvaluatorBytes_64* const evaluators[] = {&evaluator};
    TRegionShade shade;
    ShadeRegion(shade, drawing.Domain(), drawing.Store().Curve(1), TInsideSide::Below, evaluators, runner);
    evaluator.ValueCode = value.Original;
    state.counters["values"] = static_cast<double>(value.Calls);
    state.counters["pixels"] = static_cast<double>(kPanelSize) * kPanelSize;
}

void BM_Shade(benchmark::State& state, const char* formula) {
    auto drawing = std::make_unique<TDrawing>();
    for (std::int32_t i = 1; i <= kCommonParameters; ++i)
        drawing->TakeParameter({1, i}, kParameters[static_cast<std::size_t>(i - 1)]);
    drawing->Draw({-2, -2}, {2, 2}, formula);
    const auto threads = static_cast<std::int32_t>(state.range(0));
    std::vector<TEvaluatorBytes_64*> evaluators;
    for (std::int32_t w = 0; w < threads; ++w)
        evaluators.push_back(&drawing->FormulasToCall().EvaluatorForThread(1, static_cast<std::size_t>(w)));
    TTaskRunner runner;
    TRegionShade shade;
    for (auto _ : state) {
        ShadeRegion(shade, drawing->Domain(), drawing->Store().Curve(1), TInsideSide::Below, evaluators, runner);
        benchmark::DoNotOptimize(shade.Share.data());
    }
    CountCalls(state, *drawing, runner);
}
BENCHMARK_CAPTURE(BM_Shade, Disc, "x^2+y^2-1")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Shade, FirstDefault, kDefaultFormulas[0])
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace vantorel::bench
