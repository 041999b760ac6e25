#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "DefaultFormulas.h"
#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/EvaluatorBytes_64_Linux.h"
#include "model/ParameterAddress.h"

namespace vantorel::bench {
namespace {

// The longest formula text a Draw takes.
constexpr std::size_t kTextLength = std::size_t{64} << 10;
// The deepest nesting the parser accepts.
constexpr int kDeepest = 1000;

// Copies of `piece` joined by `joint` while the text stays within the limit.
std::string Repeated(const std::string& piece, const std::string& joint, const std::string& start = "") {
    std::string text = start;
    while (text.size() + joint.size() + piece.size() <= kTextLength)
        text += (text.empty() ? "" : joint) + piece;
    return text;
}

std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
    std::string text;
    for (int k = 0; k < depth; ++k) text += open;
    text += inner;
    for (int k = 0; k < depth; ++k) text += close;
    return text;
}

struct LongFormula {
    const char* Name;
    std::function<std::string()> Text;
};

// Each shape at the longest text, written to stress one pass of the front end.
const LongFormula kLongFormulas[] = {
    {"SquareChain", [] { return Repeated("^2", "", "x"); }},
    {"SumOfSquares", [] { return Repeated("x^2", "+"); }},
    {"CubeChain", [] { return Repeated("^3", "", "x"); }},
    {"GeneralPowerChains", [] { return Repeated(Repeated("^y", "", "x").substr(0, 2 * kDeepest + 1), "+"); }},
    {"NestedBrackets", [] { return Repeated(Nested("(", "x", ")", kDeepest), "+"); }},
    {"NestedSines", [] { return Repeated(Nested("sin(", "x", ")", kDeepest), "+"); }},
    {"NestedExponents", [] { return Repeated(Nested("x^(", "2", ")", kDeepest / 2), "+"); }},
    {"UnaryMinusRuns", [] { return Repeated(Nested("(-", "x", ")", kDeepest), "+"); }},
    {"NestedBars", [] { return Repeated(Nested("|", "x", "|", kDeepest), "+"); }},
    {"SignlessProduct", [] { return Repeated("xy", ""); }},
    {"NumbersWithExponents", [] { return Repeated("1.5e-7x", "+"); }},
    {"MinMaxNest", [] { return Repeated(Nested("min(x,", "y", ")", kDeepest), "+"); }},
    {"DefaultFormulas", [] { return Repeated(std::string("(") + kDefaultFormulas[0] + ")", "+"); }},
};

// Parses the text, or gives the message that refuses it.
std::string ParseOrMessage(TFunctionParserBytes_64& parser, const std::string& text) {
    try {
        parser.Parse(text, "xy", kParameterLetters);
        return {};
    } catch (const Error& error) {
        return error.what();
    }
}

// The whole front end on one long formula: text to postfix code and table.
void ParseLongFormula(benchmark::State& state) {
    const LongFormula& formula = kLongFormulas[state.range(0)];
    const std::string text = formula.Text();
    TFunctionParserBytes_64 parser;
    std::string message;
    for (auto _ : state) {
        message = ParseOrMessage(parser, text);
        benchmark::DoNotOptimize(parser.PostfixCode.data());
    }
    state.SetLabel(std::string(formula.Name) + (message.empty() ? "" : " (refused: " + message + ")"));
    state.counters["text_bytes"] = static_cast<double>(text.size());
    state.counters["postfix_bytes"] = message.empty() ? static_cast<double>(parser.PostfixCode.size()) : 0.0;
}

// The three codes an evaluator compiles from a long formula's parse.
void CompileLongFormula(benchmark::State& state) {
    const LongFormula& formula = kLongFormulas[state.range(0)];
    TFunctionParserBytes_64 parser;
    const std::string message = ParseOrMessage(parser, formula.Text());
    if (!message.empty()) {
        state.SkipWithError((std::string(formula.Name) + " is refused: " + message).c_str());
        return;
    }
    for (auto _ : state) {
        TEvaluatorBytes_64 evaluator;
        try {
            evaluator.LoadFromParser(parser);
        } catch (const Error& error) {
            state.SkipWithError((std::string(formula.Name) + " does not compile: " + error.what()).c_str());
            break;
        }
        benchmark::DoNotOptimize(evaluator.ValueCode.Code);
    }
    state.SetLabel(formula.Name);
}

constexpr int kShapes = static_cast<int>(std::size(kLongFormulas));

BENCHMARK(ParseLongFormula)->DenseRange(0, kShapes - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(CompileLongFormula)->DenseRange(0, kShapes - 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantorel::bench
