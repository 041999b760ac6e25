#include <charconv>
#include <cmath>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/FormulaCode.h"
#include "cli/Json.h"
#include "cli/NamedParameters.h"
#include "common/Error.h"
#include "model/ParameterAddress.h"
#include "tracer/FormulaDefinedness.h"

namespace vantorel::cli {

namespace {

// The values one formula sees: p, q, r, s and its own t, u, v.
constexpr std::size_t kFormulaParameters = kCommonParameters + kOwnParameters;

// p .. v, as a formula names them, in its evaluator's order.
ParameterNames FormulaParameterNames() {
    ParameterNames names;
    for (std::size_t n = 0; n < kFormulaParameters; ++n) names.push_back({std::string(1, kParameterLetters[n]), {n}});
    return names;
}

// A finite number: a point or a parameter that is no number (nan, inf)
// would only give answers that are none either.
double ReadNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || failure != std::errc() || stop != end || !std::isfinite(value))
        throw Error("Not a number: " + text);
    return value;
}

std::vector<double> ReadParameters(const std::string& list) {
    if (IsNamedList(list))
        return ReadNamedParameters(list, FormulaParameterNames(), kFormulaParameters, "--params");
    std::vector<double> values;
    for (std::size_t start = 0; !list.empty() && start <= list.size();) {
        if (values.size() == kFormulaParameters) throw Error("At most seven parameter values: p,q,r,s,t,u,v");
        const std::size_t comma = std::min(list.find(',', start), list.size());
        values.push_back(ReadNumber(list.substr(start, comma - start)));
        start = comma + 1;
    }
    return values;
}

template <std::size_t N>
std::string JsonArray(const std::array<double, N>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < N; ++i) text += (i == 0 ? "" : ",") + JsonNumber(values[i]);
    return text + "]";
}

}  // namespace

std::string EvalCommand(const std::vector<std::string>& words) {
    const Arguments arguments = Arguments::Read(words, {"params"}, 3);
    FormulaCode code(arguments.Positional[0]);
    code.Evaluator.SetParameters(ReadParameters(arguments.Option("params", "")));
    const std::array<double, 2> point = {ReadNumber(arguments.Positional[1]),
                                         ReadNumber(arguments.Positional[2])};
    const double value = code.Evaluator.Value(point);
    double secondOrderValue = 0;
    std::array<double, 2> gradient{};
    std::array<double, 4> hessian{};
    code.Evaluator.EvalSecondOrder(point, secondOrderValue, gradient, hessian);
    TFormulaDefinedness definedness;
    definedness.Load(code.Evaluator);
    return "{\"value\":" + JsonNumber(value) + ",\"gradient\":" + JsonArray(gradient) +
           ",\"hessian\":" + JsonArray(hessian) + ",\"value2\":" + JsonNumber(secondOrderValue) +
           ",\"defined\":" + (definedness.IsDefinedAt(point) ? "true" : "false") + "}";
}

}  // namespace vantorel::cli
