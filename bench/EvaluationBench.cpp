#include <benchmark/benchmark.h>

#include <memory>

#include "DefaultFormulas.h"
#include "GridBench.h"
#include "HandWritten.h"
#include "MuparserFormulas.h"
#include "formula/ConstTableLayout.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/ValueCode.h"
#include "model/ParameterAddress.h"

namespace vantorel::bench {
namespace {

// One default formula parsed and compiled as the main window does it.
struct GeneratedFormula {
    TFunctionParserBytes_64 Parser;
    CodeBuffer Buffer;
    CodeEntry Entry;

    explicit GeneratedFormula(const char* text) {
        Parser.Parse(text, "xy", kParameterLetters);
        for (int i = 0; i < 7; ++i) Parser.ConstTable[ParameterCell(i)] = kParameters[i];
        CompileValueCode({Parser.PostfixCode, Parser.ConstTable.data(), Parser.NumVars}, Buffer,
                         Entry);
    }
    ~GeneratedFormula() { ReleaseCode(Buffer, Entry); }
};

void Generated(benchmark::State& state) {
    const GeneratedFormula formula(kDefaultFormulas[state.range(0)]);
    const GeneratedCode code = formula.Entry.Code;
    // The data word is null because generated code never reads it; 1 is the highest index into
    // point, which holds x and y.
    RunGrid(state, [code](const double* point) { return code(nullptr, point, 1); });
    state.counters["code_bytes"] = formula.Buffer.Window.Count();
}

void Run(benchmark::State& state, const std::array<Evaluation, 4>& variant) {
    const Evaluation evaluation = variant[state.range(0)];
    RunGrid(state, [evaluation](const double* point) { return evaluation(point); });
}

void LongDoubleX87(benchmark::State& state) { Run(state, kLongDoubleFormulas); }
void PlainDouble(benchmark::State& state) { Run(state, kDoubleFormulas); }
void Muparser(benchmark::State& state) { Run(state, kMuparserFormulas); }

BENCHMARK(Generated)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(LongDoubleX87)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainDouble)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(Muparser)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
