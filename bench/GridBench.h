#pragma once

#include <benchmark/benchmark.h>

namespace vantorel::bench {

// The panel's grid: 528 x 528 pixel centres over -2 < x, y < 2.
inline constexpr int kGrid = 528;
inline constexpr double kLow = -2.0;
inline constexpr double kStep = 4.0 / kGrid;

// Evaluates `evaluate(point)` at every grid point per iteration and reports
// the time of one evaluation as ns_per_eval.
template <class Evaluate>
void RunGrid(benchmark::State& state, Evaluate evaluate) {
    double sum = 0;
    for (auto _ : state) {
        double point[2];
        for (int row = 0; row < kGrid; ++row) {
            point[1] = kLow + (row + 0.5) * kStep;
            for (int column = 0; column < kGrid; ++column) {
                point[0] = kLow + (column + 0.5) * kStep;
                sum += evaluate(point);
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    state.counters["ns_per_eval"] = benchmark::Counter(
        kGrid * kGrid,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace vantorel::bench
