// The cost of one interval evaluation of a formula over a box: the work a
// quadtree over the panel does per box it examines.
#include <benchmark/benchmark.h>

#include <array>

#include "DefaultFormulas.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "model/ParameterAddress.h"
#include "tracer/IntervalEvaluator.h"

namespace vantorel::bench {
namespace {

// The four default formulas, then a heavy one of dense rings and saddles.
constexpr std::array<const char*, 5> kIntervalFormulas = {
    kDefaultFormulas[0], kDefaultFormulas[1], kDefaultFormulas[2], kDefaultFormulas[3], "sin(x^2+y^2)-cos(x*y)",
};

// Arguments: the formula, and the boxes a side of the grid that splits
// -2 < x, y < 2 (8: the top of a quadtree; 528: a box a pixel).
void BM_IntervalEvaluateBox(benchmark::State& state) {
    TFunctionParserBytes_64 parser;
    parser.Parse(kIntervalFormulas[static_cast<std::size_t>(state.range(0))], "xy", kParameterLetters);
    TEvaluatorBytes_64 compiled;
    compiled.LoadFromParser(parser);
    compiled.SetParameters(kParameters);
    TIntervalEvaluator evaluator;
    evaluator.Load(compiled);

    const auto side = static_cast<int>(state.range(1));
    const double step = 4.0 / side;
    double sum = 0;
    for (auto _ : state) {
        for (int row = 0; row < side; ++row) {
            const TInterval y = {-2 + row * step, -2 + (row + 1) * step};
            for (int column = 0; column < side; ++column) {
                const TBoxValue box = evaluator.Evaluate({-2 + column * step, -2 + (column + 1) * step}, y);
                sum += box.Value.High - box.Value.Low;
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["ns_per_box"] = benchmark::Counter(
        side * side, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_IntervalEvaluateBox)->ArgsProduct({{0, 1, 2, 3, 4}, {8, 528}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
