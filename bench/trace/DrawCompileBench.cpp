// What compiling costs one Draw It: the window's part (the formulas read)
// and the tracing job's part (its formulas compiled, and an evaluator
// loaded by each thread that traces them, side by side as a trace loads
// them), for the four default formulas and for 64 KB formulas, on one
// thread and on every core; with the snapshots compiled in all.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "DefaultFormulas.h"
#include "common/TaskRunner.h"
#include "jit/FormulaSnapshot.h"
#include "model/Drawing.h"

namespace vantorel::bench {
namespace {

const DomainPoint kMinCorner{-2, -2};
const DomainPoint kMaxCorner{2, 2};

// The longest formula text a Draw takes.
constexpr std::size_t kTextLength = std::size_t{64} << 10;

std::string Repeated(const std::string& piece, const std::string& joint, const std::string& start = "") {
    std::string text = start;
    while (text.size() + joint.size() + piece.size() <= kTextLength) text += (text.empty() ? "" : joint) + piece;
    return text;
}

struct DrawnText {
    const char* Name;
    std::function<std::string()> Text;
};

// The default formulas, then the 64 KB shapes that take longest to compile.
const DrawnText kTexts[] = {
    {"DefaultFormulas", [] { return std::string(vantorel::kDefaultFormulas); }},
    {"SumOfSquares", [] { return Repeated("x^2", "+"); }},
    {"GeneralPowerChains", [] { return Repeated(Repeated("^y", "", "x").substr(0, 2001), "+"); }},
    {"SignlessProduct", [] { return Repeated("xy", ""); }},
};

using TClock = std::chrono::steady_clock;

double Milliseconds(TClock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

// Argument 0 picks the text, argument 1 the tracing threads (0: every core).
void BM_DrawItCompile(benchmark::State& state) {
    const DrawnText& drawn = kTexts[state.range(0)];
    const std::string text = drawn.Text();
    const auto threads = static_cast<std::int32_t>(state.range(1) == 0 ? HardwareThreads() : state.range(1));
    TDrawing window;
    window.Threads = threads;
    TFormulaSet job;
    TTaskRunner runner;
    TClock::duration windowTime{};
    TClock::duration jobTime{};
    const std::int64_t compiled = SnapshotsCompiled();
    for (auto _ : state) {
        const auto start = TClock::now();
        window.Prepare(kMinCorner, kMaxCorner, text);
        const auto prepared = TClock::now();
        job.GetFunctions(text);
        job.ReserveThreads({true, true, true, true}, static_cast<std::size_t>(threads));
        runner.Run(threads, threads, [&](std::int32_t, std::int32_t worker) {
            for (std::int32_t k = 1; k <= job.FunctionCount; ++k)
                benchmark::DoNotOptimize(&job.EvaluatorForThread(k, static_cast<std::size_t>(worker)));
        });
        const auto end = TClock::now();
        windowTime += prepared - start;
        jobTime += end - prepared;
        // The next Draw It is of a text neither has compiled.
        state.PauseTiming();
        window.ForgetFormulas();
        job.Clear();
        state.ResumeTiming();
    }
    state.SetLabel(drawn.Name);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["window_ms"] = Milliseconds(windowTime) / iterations;
    state.counters["job_ms"] = Milliseconds(jobTime) / iterations;
    state.counters["threads"] = threads;
    state.counters["compilations"] = static_cast<double>(SnapshotsCompiled() - compiled) / iterations;
}
BENCHMARK(BM_DrawItCompile)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
