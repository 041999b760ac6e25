// The frames of an animation of p over the four default formulas, each the
// exported 1012-pixel page: composed (traced and painted) on one thread and
// on every core, in frames per second; and the frames encoded as a GIF and
// as a WebP, timed apart.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "DefaultFormulas.h"
#include "common/TaskRunner.h"
#include "export/AnimationFile.h"
#include "export/PageStills.h"

namespace vantorel::bench {
namespace {

// The default formulas traced on -2..2 with the fixed parameters, and a
// document whose fields hold them as typed.
struct DefaultMotion {
    DefaultMotion() {
        Texts.Fields[kFormulaField] = vantorel::kDefaultFormulas;
        for (std::int32_t k = 0; k < kDomainFields; ++k) Texts.Fields[kFirstDomainField + k] = k % 2 == 0 ? "-2" : "2";
        for (std::int32_t g = 1; g <= kMaxFormulas + 1; ++g)
            for (std::int32_t i = 1; i <= ParameterCount(g); ++i) {
                const double value = kParameters[g == 1 ? i - 1 : 3 + i];
                Drawing.TakeParameter({g, i}, value);
                Texts.Fields[FieldOfParameter({g, i})] = std::to_string(value).substr(0, 7);
            }
        Drawing.Draw({-2, -2}, {2, 2}, vantorel::kDefaultFormulas);
    }

    TSavedMotion Motion(std::int32_t frames) const { return {{1, 1}, 0, 2 * std::numbers::pi, frames, 4}; }

    TDrawing Drawing;
    TDocument Texts;
    const TPageSettings Settings{"The four default formulas", {true, false}, ""};
};

// Frames per second of composing pages, the argument the threads (0: every
// core); each run makes a few frames per thread, so that every thread is busy.
void BM_ComposePageFrames(benchmark::State& state) {
    const DefaultMotion motion;
    const auto threads = static_cast<std::int32_t>(state.range(0) == 0 ? HardwareThreads() : state.range(0));
    const std::int32_t frames = std::max(8 * threads, 2);
    for (auto _ : state)
        ComposeStills(motion.Drawing.State(), motion.Motion(frames), PageStills(motion.Texts, motion.Settings, {1, 1}), threads,
                      [](const QImage& frame) { benchmark::DoNotOptimize(frame.constBits()); });
    state.counters["threads"] = threads;
    state.counters["frames/s"] = benchmark::Counter(
        static_cast<double>(frames) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/s/thread"] = benchmark::Counter(
        static_cast<double>(frames) * static_cast<double>(state.iterations()) / threads, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComposePageFrames)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Encoding alone: 16 page frames, made once, written as the name's format.
void BM_WriteAnimation(benchmark::State& state, const char* fileName) {
    const DefaultMotion motion;
    std::vector<QImage> frames;
    ComposeStills(motion.Drawing.State(), motion.Motion(16), PageStills(motion.Texts, motion.Settings, {1, 1}),
                  HardwareThreads(), [&](const QImage& frame) { frames.push_back(frame); });
    const QTemporaryDir folder;
    const std::string name = folder.filePath(fileName).toStdString();
    for (auto _ : state) WriteAnimation(name, frames, 0.25);
    state.counters["frames/s"] = benchmark::Counter(
        static_cast<double>(frames.size()) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_WriteAnimation, Gif, "motion.gif")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteAnimation, Webp, "motion.webp")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
