// One shade of the unit disc's inside on -2..2 from its traced circle, as a
// drag shades it after each trace, on one and on four threads.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "model/Drawing.h"
#include "model/RegionShade.h"

namespace vantorel::bench {
namespace {

void BM_ShadeDisc(benchmark::State& state) {
    auto drawing = std::make_unique<TDrawing>();
    drawing->Draw({-2, -2}, {2, 2}, "x^2+y^2-1");
    const auto threads = static_cast<std::int32_t>(state.range(0));
    std::vector<TEvaluatorBytes_64*> evaluators;
    for (std::int32_t w = 0; w < threads; ++w)
        evaluators.push_back(&drawing->Formulas.EvaluatorForThread(1, static_cast<std::size_t>(w)));
    TTaskRunner runner;
    TRegionShade shade;
    for (auto _ : state) {
        ShadeRegion(shade, drawing->Domain, drawing->Store.Curve(1), TInsideSide::Below, evaluators, runner);
        benchmark::DoNotOptimize(shade.Share.data());
    }
    state.counters["inside"] = shade.InsideShare();
}
BENCHMARK(BM_ShadeDisc)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantorel::bench
