/*
 * Evaluates a formula at one point and prints its value, gradient, Hessian and definedness as one
 * JSON object. The parameters are set before the first evaluation. The value is computed by the
 * value code and again by the second-order code, and both results are printed so that they can be
 * compared.
 */
#include <charconv>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/FormulaCode.h"
#include "cli/Json.h"
#include "cli/NamedParameters.h"
#include "common/Error.h"
#include "tracer/FormulaDefinedness.h"

namespace vantorel::cli {

namespace {

constexpr std::size_t kParameterCount = 7;

double ReadNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "1.5x" stops at the x and fails. A leading plus sign or
    // space fails too, as from_chars accepts neither.
    if (text.empty() || failure != std::errc() || stop != end) throw Error("Not a number: " + text);
    return value;
}

std::vector<double> ReadParameters(const std::string& list) {
    // A named list gives all seven values, so "p=2,t=3" becomes 2,0,0,0,3,0,0, while a plain list
    // gives only as many as it holds.
    if (IsNamedList(list))
        return ReadNamedParameters(list,
                                   {{"p", {0}}, {"q", {1}}, {"r", {2}}, {"s", {3}}, {"t", {4}}, {"u", {5}}, {"v", {6}}},
                                   kParameterCount, "--params");
    std::vector<double> values;
    // With <= a trailing comma counts as an empty last entry, which ReadNumber rejects: for "1,"
    // the second round starts at 2, the list's size.
    for (std::size_t start = 0; !list.empty() && start <= list.size();) {
        if (values.size() == kParameterCount) throw Error("At most seven parameter values: p,q,r,s,t,u,v");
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
