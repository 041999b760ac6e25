#include "model/FieldText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vantorel {
namespace {

// A double carries no more than 15 reliable significant digits.
constexpr int kMostSignificantDigits = 15;
constexpr int kDecimals = 15;

std::string ToChars(double value, std::chars_format format, int precision) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

}  // namespace

void FormatCut(std::string& text, std::int32_t maximalLength, double value) {
    if (std::isnan(value)) {
        text = "Nan";
    } else if (std::isinf(value)) {
        text = value > 0 ? "Inf" : "-Inf";
    } else {
        const int precision = std::clamp(maximalLength + 2, 1, kMostSignificantDigits);
        // Round to the significant digits first, so that 0.0158599999... shows as 0.01586.
        double rounded = value;
        const std::string significant = ToChars(value, std::chars_format::scientific, precision - 1);
        std::from_chars(significant.data(), significant.data() + significant.size(), rounded);
        text = std::fabs(rounded) < std::pow(10.0, precision)
                   ? ToChars(rounded, std::chars_format::fixed, kDecimals)
                   : significant;
    }
    if (static_cast<std::int64_t>(text.size()) > maximalLength)
        text.resize(static_cast<std::size_t>(std::max(maximalLength, 0)));
}

std::string RoundTripText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace vantorel
