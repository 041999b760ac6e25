// Whole Draws and single traces of the four default formulas on -2..2, with
// the generated-code calls each trace makes, and how the time of a trace
// splits between the generated code and the tracer's own work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CountedEntry.h"
#include "DefaultFormulas.h"
#include "model/Drawing.h"
#include "tracer/FVantorelLine.h"

namespace vantorel::bench {
namespace {

const DomainPoint kMinCorner{-2, -2};
const DomainPoint kMaxCorner{2, 2};

// The memo's text: one formula a line, each but the last ending in ";".
std::string MemoText() { return vantorel::kDefaultFormulas; }

// Every formula gets the fixed p, q, r, s and the fixed t, u, v.
void SetFixedParameters(TParameterTable& table) {
    for (std::int32_t i = 1; i <= 4; ++i) table.Value(1, i) = kParameters[i - 1];
    for (std::int32_t g = 2; g <= kMaxFormulas + 1; ++g)
        for (std::int32_t i = 1; i <= 3; ++i) table.Value(g, i) = kParameters[3 + i];
}

// A drawing of the default formulas, traced once.
std::unique_ptr<TDrawing> DefaultDrawing() {
    auto drawing = std::make_unique<TDrawing>();
    SetFixedParameters(drawing->ParamValue);
    drawing->Draw(kMinCorner, kMaxCorner, MemoText());
    return drawing;
}

void TraceFormula(TDrawing& drawing, std::int32_t k) {
    drawing.Retrace = {};
    drawing.Retrace[k - 1] = true;
    drawing.ComputeCurves();
}

std::int64_t StoredPoints(const TDrawing& drawing, std::int32_t k) {
    const WireArray& curve = drawing.Store.Curve(k);
    std::int64_t points = 0;
    for (std::int32_t w = 0; w <= curve.Last; ++w) points += curve.Wires[w].Last + 1;
    return points;
}

// The stored points of formula k back in domain coordinates: inputs like
// those the tracer evaluates at.
std::vector<DomainPoint> CurvePoints(const TDrawing& drawing, std::int32_t k) {
    std::vector<DomainPoint> points;
    const WireArray& curve = drawing.Store.Curve(k);
    for (std::int32_t w = 0; w <= curve.Last; ++w)
        for (std::int32_t n = 0; n <= curve.Wires[w].Last; ++n) {
            const TFloatPoint& p = curve.Wires[w].Points[n];
            points.push_back({(p.X - drawing.Domain.PanelOffset[0]) / drawing.Domain.PanelScale[0],
                              (drawing.Domain.PanelOffset[1] - p.Y) / drawing.Domain.PanelScale[1]});
        }
    return points;
}

// Mean nanoseconds of one `call(point)` over the points, repeated.
template <class Call>
double NanosecondsPerCall(const std::vector<DomainPoint>& points, Call call) {
    constexpr int kRounds = 200;
    double sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < kRounds; ++round)
        for (const DomainPoint& point : points) sink += call(point);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(sink);
    return std::chrono::duration<double, std::nano>(elapsed).count() / (kRounds * static_cast<double>(points.size()));
}

// Argument: the threads that trace at once (1: one formula after the other).
void BM_DrawDefaultFormulas(benchmark::State& state) {
    auto drawing = std::make_unique<TDrawing>();
    drawing->Threads = static_cast<std::int32_t>(state.range(0));
    SetFixedParameters(drawing->ParamValue);
    const std::string text = MemoText();
    for (auto _ : state) drawing->Draw(kMinCorner, kMaxCorner, text);
    std::int64_t points = 0;
    for (std::int32_t k = 1; k <= drawing->Formulas.FunctionCount; ++k) points += StoredPoints(*drawing, k);
    state.counters["formulas"] = drawing->Formulas.FunctionCount;
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_DrawDefaultFormulas)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fast picture alone, as the window shows it before its certification
// (BM_DrawDefaultFormulas traces the certified one). Argument: the threads.
void BM_FastPictureOfDefaultFormulas(benchmark::State& state) {
    auto drawing = std::make_unique<TDrawing>();
    drawing->Threads = static_cast<std::int32_t>(state.range(0));
    SetFixedParameters(drawing->ParamValue);
    drawing->Draw(kMinCorner, kMaxCorner, MemoText());
    for (auto _ : state) {
        drawing->MarkAllForRetrace();
        drawing->ComputeCurves(nullptr, TTraceDepth::Fast);
    }
}
BENCHMARK(BM_FastPictureOfDefaultFormulas)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// One trace of default formula k (argument 1..4). Besides the time it
// reports the generated-code calls of one trace, the points recorded, the
// cost of those calls measured one by one, and the rest: the tracer's own
// work.
void BM_TraceDefaultFormula(benchmark::State& state) {
    const auto k = static_cast<std::int32_t>(state.range(0));
    const auto drawing = DefaultDrawing();
    TEvaluatorBytes_64& evaluator = drawing->Formulas.Evaluator(k);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) TraceFormula(*drawing, k);
    const double traceNs =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        static_cast<double>(state.iterations());

    // Every thread's copy counts its own calls, so that the counts are those
    // of the whole trace on any number of cores.
    const auto threads = static_cast<std::size_t>(drawing->Threads);
    std::vector<CountedEntry> value(threads), firstOrder(threads), secondOrder(threads);
    for (std::size_t w = 0; w < threads; ++w) {
        TEvaluatorBytes_64& copy = drawing->Formulas.EvaluatorForThread(k, w);
        value[w].Install(copy.ValueCode);
        firstOrder[w].Install(copy.FirstOrderCode);
        secondOrder[w].Install(copy.SecondOrderCode);
    }
    TraceFormula(*drawing, k);
    for (std::size_t w = 0; w < threads; ++w) {
        TEvaluatorBytes_64& copy = drawing->Formulas.EvaluatorForThread(k, w);
        copy.ValueCode = value[w].Original;
        copy.FirstOrderCode = firstOrder[w].Original;
        copy.SecondOrderCode = secondOrder[w].Original;
    }
    const auto callsOf = [](const std::vector<CountedEntry>& entries) {
        std::int64_t calls = 0;
        for (const CountedEntry& entry : entries) calls += entry.Calls;
        return static_cast<double>(calls);
    };
    // A gradient makes two first-order calls, a second-order result three.
    const double valueCalls = callsOf(value);
    const double gradientCalls = callsOf(firstOrder) / 2;
    const double secondOrderCalls = callsOf(secondOrder) / 3;

    const std::vector<DomainPoint> points = CurvePoints(*drawing, k);
    const double valueNs =
        NanosecondsPerCall(points, [&](const DomainPoint& p) { return evaluator.Value(p); });
    const double gradientNs = NanosecondsPerCall(points, [&](const DomainPoint& p) {
        std::array<double, 2> gradient;
        evaluator.EvalGradient(gradient, p);
        return gradient[0];
    });
    const double secondOrderNs = NanosecondsPerCall(points, [&](const DomainPoint& p) {
        double f;
        std::array<double, 2> gradient;
        std::array<double, 4> hessian;
        evaluator.EvalSecondOrder(p, f, gradient, hessian);
        return f;
    });
    const double generatedNs =
        valueCalls * valueNs + gradientCalls * gradientNs + secondOrderCalls * secondOrderNs;

    state.counters["value_calls"] = valueCalls;
    state.counters["gradient_calls"] = gradientCalls;
    state.counters["second_order_calls"] = secondOrderCalls;
    state.counters["points"] = static_cast<double>(StoredPoints(*drawing, k));
    state.counters["value_ns"] = valueNs;
    state.counters["gradient_ns"] = gradientNs;
    state.counters["second_order_ns"] = secondOrderNs;
    state.counters["generated_code_us"] = generatedNs / 1000;
    state.counters["tracer_own_us"] = (traceNs - generatedNs) / 1000;
    state.counters["tracer_share"] = (traceNs - generatedNs) / traceNs;
}
BENCHMARK(BM_TraceDefaultFormula)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
