#include <charconv>
#include <string>

#include "jit/ConstantFields.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

constexpr int kCoordinateDigits = 4;
constexpr std::int32_t kValueLength = 15;

// Four significant digits without trailing zeros, in exponent form for very
// large and very small magnitudes; "." whatever the locale.
std::string General(double value) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kCoordinateDigits);
    return std::string(buffer, result.ptr);
}

}  // namespace

// The value code never raises: outside a function's domain it returns that
// function's fallback value, so every formula has a value to show.
void TVantorel2D::ShowValues(const DomainPoint& point) {
    std::string text = General(point[0]) + " ,  " + General(point[1]);
    for (std::int32_t k = 1; k <= FunctionCount(); ++k) {
        std::string value;
        FormatCut(value, kValueLength, Drawing.Formulas.Evaluator(k).Value(point));
        text += (k == 1 ? " ;  " : " ,  ") + value;
    }
    Inform(text);
}

}  // namespace vantorel
