// One heavy formula traced on one thread and on several: its tiles share
// the threads, so two threads should take little more than half the time.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/Drawing.h"

namespace vantorel::bench {
namespace {

struct THeavyCase {
    const char* Formula;
    double HalfSide;
};

// Argument 0: dense rings and saddles over -10..10; 1: a grid of small
// ovals over -2..2.
constexpr THeavyCase kHeavyCases[] = {{"sin(x^2+y^2)-cos(x*y)", 10}, {"sin(40x)sin(40y)-0.5", 2}};

// Arguments: the case, and the threads that trace.
void BM_TraceHeavyFormula(benchmark::State& state) {
    const THeavyCase& heavy = kHeavyCases[state.range(0)];
    auto drawing = std::make_unique<TDrawing>();
    drawing->SetThreads(static_cast<std::int32_t>(state.range(1)));
    const double r = heavy.HalfSide;
    drawing->Prepare({-r, -r}, {r, r}, heavy.Formula);
    for (auto _ : state) {
        drawing->MarkAllForRetrace();
        drawing->ComputeCurves();
    }
    const WireArray& curve = drawing->Store().Curve(1);
    std::int64_t points = 0;
    for (std::int32_t w = 0; w <= curve.Last; ++w) points += curve.Wires[w].Last + 1;
    state.counters["polylines"] = curve.Last + 1;
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_TraceHeavyFormula)
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace vantorel::bench
