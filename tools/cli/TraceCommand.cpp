#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "cli/NamedParameters.h"
#include "common/Error.h"
#include "common/TaskRunner.h"
#include "model/Drawing.h"

namespace vantorel::cli {
namespace {

constexpr std::size_t kDomainValues = 4;
constexpr std::size_t kParameterValues = kParameterCount;
// Enough for "[x,y]," with coordinates of nine digits, a sign, a point and
// an exponent; and for the texts and messages around the points.
constexpr std::size_t kJsonBytesPerPoint = 40;
constexpr std::size_t kJsonBytesBesidePoints = 4096;

// `count` finite numbers separated by commas.
std::vector<double> ReadNumberList(const std::string& list, std::size_t count, const std::string& option) {
    std::vector<double> values;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string text = list.substr(start, comma - start);
        double value = 0;
        const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || failure != std::errc() || stop != text.data() + text.size() ||
            !std::isfinite(value))
            throw Error("Not a number in " + option + ": " + text);
        values.push_back(value);
        start = comma + 1;
    }
    if (values.size() != count)
        throw Error(option + " takes " + std::to_string(count) + " numbers separated by commas");
    return values;
}

// A stored coordinate: the shortest digits that read back as the same float.
// Written in place: a heavy trace has hundreds of thousands of them.
void AppendFloatNumber(std::string& json, float value) {
    if (!std::isfinite(value)) {
        json += "null";
        return;
    }
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    json.append(text, end);
}

// A share: the shortest digits that read back as the same double.
void AppendNumber(std::string& json, double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    json.append(text, end);
}

void AppendPolylinesJson(std::string& json, const WireArray& curve) {
    json += '[';
    for (std::int32_t w = 0; w <= curve.Last; ++w) {
        const Wire& wire = curve.Wires[w];
        json += w == 0 ? "[" : ",[";
        for (std::int32_t k = 0; k <= wire.Last; ++k) {
            const TFloatPoint& point = wire.Points[k];
            json += k == 0 ? "[" : ",[";
            AppendFloatNumber(json, point.X);
            json += ',';
            AppendFloatNumber(json, point.Y);
            json += ']';
        }
        json += ']';
    }
    json += ']';
}

// p, q, r, s, then t1, u1, v1 .. t4, u4, v4 in the list's order; t, u and v
// set the value of every formula.
ParameterNames TraceParameterNames() {
    ParameterNames names;
    std::array<std::vector<std::size_t>, kOwnParameters> every;
    for (std::int32_t n = 0; n < kParameterCount; ++n) {
        const TParamAddress a = ParameterAtPosition(n);
        const auto position = static_cast<std::size_t>(n);
        names.push_back({ParameterShortName(a), {position}});
        if (a.Group != 1) every[static_cast<std::size_t>(a.Index - 1)].push_back(position);
    }
    for (std::int32_t i = 1; i <= kOwnParameters; ++i)
        names.push_back({std::string(1, ParameterLetter({2, i})), every[static_cast<std::size_t>(i - 1)]});
    return names;
}

// A whole number of threads, 1 or more. More than the processors this
// process may run on would only take turns on them, each with its own
// tracer and code: such a count is taken as that many.
std::int32_t ReadThreadCount(const std::string& text) {
    std::uint64_t threads = 0;
    const auto [stop, failure] = std::from_chars(text.data(), text.data() + text.size(), threads);
    const bool beyondAnyCount = failure == std::errc::result_out_of_range;
    if (text.empty() || stop != text.data() + text.size() || (failure != std::errc() && !beyondAnyCount) ||
        (!beyondAnyCount && threads < 1))
        throw Error("--threads takes a whole number of threads, 1 or more: " + text);
    const auto usable = static_cast<std::uint64_t>(HardwareThreads());
    return static_cast<std::int32_t>(beyondAnyCount ? usable : std::min(threads, usable));
}

}  // namespace

std::string TraceCommand(const std::vector<std::string>& words) {
    const Arguments arguments = Arguments::Read(words, {"domain", "params", "threads"}, 1);
    const std::vector<double> bounds =
        ReadNumberList(arguments.Option("domain", "-2,2,-2,2"), kDomainValues, "--domain");
    const std::string list = arguments.Option("params", "");
    const std::vector<double> parameters =
        arguments.Options.count("params") == 0 ? std::vector<double>(kParameterValues, 0.0)
        : IsNamedList(list)                    ? ReadNamedParameters(list, TraceParameterNames(), kParameterValues, "--params")
                                               : ReadNumberList(list, kParameterValues, "--params");

    auto drawing = std::make_unique<TDrawing>();
    if (arguments.Options.count("threads") != 0) drawing->Threads = ReadThreadCount(arguments.Option("threads", ""));
    for (std::int32_t n = 0; n < kParameterCount; ++n) {
        const TParamAddress a = ParameterAtPosition(n);
        drawing->ParamValue.Value(a.Group, a.Index) = parameters[static_cast<std::size_t>(n)];
    }
    drawing->Draw({bounds[0], bounds[2]}, {bounds[1], bounds[3]}, arguments.Positional[0]);

    // Reserved at once: a heavy trace writes megabytes, and every doubling
    // would copy them and touch fresh pages.
    std::size_t points = 0;
    for (std::int32_t k = 1; k <= drawing->Formulas.FunctionCount; ++k) {
        if (!drawing->Formulas.Accepted(k)) continue;
        const WireArray& curve = drawing->Store.Curve(k);
        for (std::int32_t w = 0; w <= curve.Last; ++w) points += static_cast<std::size_t>(curve.Wires[w].Last) + 2;
    }
    std::string json;
    json.reserve(kJsonBytesPerPoint * points + kJsonBytesBesidePoints);
    json += "{\"formulas\":[";
    // The formulas drawn; the rejected pieces are the errors.
    for (std::int32_t k = 1, listed = 0; k <= drawing->Formulas.FunctionCount; ++k) {
        if (!drawing->Formulas.Accepted(k)) continue;
        const TFormulaRelation& relation = drawing->Formulas.Relation(k);
        json += std::string(listed++ == 0 ? "" : ",") + "{\"text\":" + JsonString(drawing->Formulas.FunctionText[k]) +
                ",\"relation\":" + JsonString(relation.Text());
        if (relation.IsRegion() || !drawing->Store.Shade(k).Empty()) {
            json += ",\"inside\":";
            AppendNumber(json, drawing->Store.Shade(k).InsideShare());
        }
        json += ",\"polylines\":";
        AppendPolylinesJson(json, drawing->Store.Curve(k));
        json += '}';
    }
    json += "],\"errors\":[";
    for (std::size_t m = 0; m < drawing->FormulaFaults.size(); ++m)
        json += (m == 0 ? "" : ",") + JsonString(drawing->FormulaFaults[m].Message);
    json += "]}";
    return json;
}

}  // namespace vantorel::cli
