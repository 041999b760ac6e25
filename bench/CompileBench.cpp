#include <benchmark/benchmark.h>

#include "DefaultFormulas.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/ValueCode.h"
#include "model/ParameterAddress.h"

namespace vantorel::bench {
namespace {

// What a Draw costs per formula before any tracing: the parse and the value
// code (the mapping is replaced each time, as a recompilation does).
void ParseAndCompile(benchmark::State& state) {
    const char* const text = kDefaultFormulas[state.range(0)];
    TFunctionParserBytes_64 parser;
    CodeBuffer buffer;
    CodeEntry entry;
    for (auto _ : state) {
        parser.Parse(text, "xy", kParameterLetters);
        CompileValueCode({parser.PostfixCode, parser.ConstTable.data(), parser.NumVars}, buffer,
                         entry);
        benchmark::DoNotOptimize(entry.Code);
    }
    ReleaseCode(buffer, entry);
    state.counters["postfix_bytes"] = static_cast<double>(parser.PostfixCode.size());
}

BENCHMARK(ParseAndCompile)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantorel::bench
