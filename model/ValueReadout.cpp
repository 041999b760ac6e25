#include "model/ValueReadout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "model/FieldText.h"
#include "tracer/FormulaDefinedness.h"

namespace vantorel {
namespace {

// The formulas' values show as many characters as a field of full precision.
constexpr std::int32_t kValueLength = 15;
constexpr const char* kItemGap = "  ";

// Room for any double in fixed form with the decimals of the finest pixel.
using TNumberBuffer = std::array<char, 800>;

std::string Formatted(double value, std::chars_format format, int precision) {
    TNumberBuffer buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

// The value code never raises: outside a function's domain it returns that
// function's fallback value (-230 for the logarithm of 0, say), which is no
// value of the formula, so the definedness check has the last word.
std::string FormulaValueText(const TEvaluatorBytes_64& evaluator, const DomainPoint& point) {
    TFormulaDefinedness definedness;
    definedness.Load(evaluator);
    if (!definedness.IsDefinedAt(point)) return kUndefinedValue;
    std::string value;
    FormatCut(value, kValueLength, evaluator.Value(point));
    return value;
}

// Two coordinates at least a pixel apart, each rounded to a step of at most
// half a pixel, end at least half a pixel apart, so at different steps;
// half a pixel also leaves room for the rounding of the panel map.
std::string CoordinateText(double value, double pixelSize) {
    const int stepExponent = static_cast<int>(std::floor(std::log10(pixelSize / 2)));
    if (std::fabs(value) < 0.5 * std::pow(10.0, stepExponent)) return "0";
    const std::string fixed = Formatted(value, std::chars_format::fixed, std::max(0, -stepExponent));
    const int leadingExponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const std::string exponent =
        Formatted(value, std::chars_format::scientific, std::max(0, leadingExponent - stepExponent));
    return exponent.size() < fixed.size() ? exponent : fixed;
}

std::string ReadoutText(const TDrawing& drawing, const DomainPoint& point) {
    const TDomainRecord& domain = drawing.Domain();
    std::string text = "x = " + CoordinateText(point[0], domain.Extent()[0] / kPanelSize) + kItemGap +
                       "y = " + CoordinateText(point[1], domain.Extent()[1] / kPanelSize);
    // A hidden formula is out of the picture, and out of the read-out; so
    // is a rejected piece, which has no formula, and a formula whose first
    // trace is still compiling it.
    for (std::int32_t k = 1; k <= drawing.Formulas().FunctionCount(); ++k) {
        if (!drawing.Looks()[static_cast<std::size_t>(k - 1)].Shown || !drawing.Formulas().Accepted(k) ||
            !drawing.Formulas().Loaded(k))
            continue;
        text += kItemGap + ("f" + std::to_string(k)) + " = " + FormulaValueText(drawing.Formulas().Evaluator(k), point);
    }
    return text;
}

}  // namespace vantorel
