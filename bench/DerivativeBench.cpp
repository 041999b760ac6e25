#include <benchmark/benchmark.h>

#include <array>

#include "DefaultFormulas.h"
#include "GridBench.h"
#include "HandWrittenGradient.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/EvaluatorBytes_64_Linux.h"
#include "model/ParameterAddress.h"

namespace vantorel::bench {
namespace {

// One default formula in an evaluator, as the main window loads it.
struct LoadedFormula {
    TEvaluatorBytes_64 Evaluator;

    explicit LoadedFormula(const char* text) {
        TFunctionParserBytes_64 parser;
        parser.Parse(text, "xy", kParameterLetters);
        Evaluator.LoadFromParser(parser);
        Evaluator.SetParameters(kParameters);
    }
};

// Value, gradient and second order through the evaluator's public calls, so
// that their ratios compare like with like.
void EvaluatorValue(benchmark::State& state) {
    LoadedFormula formula(kDefaultFormulas[state.range(0)]);
    RunGrid(state, [&](const double* point) { return formula.Evaluator.Value({point[0], point[1]}); });
}

void EvalGradient(benchmark::State& state) {
    LoadedFormula formula(kDefaultFormulas[state.range(0)]);
    RunGrid(state, [&](const double* point) {
        std::array<double, 2> gradient;
        formula.Evaluator.EvalGradient(gradient, {point[0], point[1]});
        return gradient[0] + gradient[1];
    });
    state.counters["code_bytes"] = formula.Evaluator.FirstOrderBuffer.Window.Count();
}

void EvalSecondOrder(benchmark::State& state) {
    LoadedFormula formula(kDefaultFormulas[state.range(0)]);
    RunGrid(state, [&](const double* point) {
        double value;
        std::array<double, 2> gradient;
        std::array<double, 4> hessian;
        formula.Evaluator.EvalSecondOrder({point[0], point[1]}, value, gradient, hessian);
        return value + gradient[0] + hessian[1];
    });
    state.counters["code_bytes"] = formula.Evaluator.SecondOrderBuffer.Window.Count();
}

// Value and gradient written in C++, for the formulas that have them.
void HandWrittenValueAndGradient(benchmark::State& state) {
    const ValueAndGradient evaluate = kHandWrittenGradients[state.range(0)];
    RunGrid(state, [evaluate](const double* point) {
        double gradient[2];
        const double value = evaluate(point, gradient);
        return value + gradient[0] + gradient[1];
    });
}

// The three compilations of a Draw, from the parser's result.
void LoadFromParser(benchmark::State& state) {
    TFunctionParserBytes_64 parser;
    parser.Parse(kDefaultFormulas[state.range(0)], "xy", kParameterLetters);
    TEvaluatorBytes_64 evaluator;
    for (auto _ : state) {
        evaluator.LoadFromParser(parser);
        benchmark::DoNotOptimize(evaluator.SecondOrderCode.Code);
    }
}

BENCHMARK(EvaluatorValue)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(EvalGradient)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(EvalSecondOrder)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(HandWrittenValueAndGradient)->DenseRange(1, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFromParser)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantorel::bench
