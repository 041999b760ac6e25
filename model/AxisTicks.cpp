#include "model/AxisTicks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vantorel {
namespace {

// The pixel distance ticks aim at: sqrt(60 x 120).
constexpr double kTickSpacing = 84.85;
// Beyond this, a tick's index could not step by one in a double.
constexpr double kMaxTickIndex = 0x1p50;
// Fixed-form labels longer than this give way to a shorter exponent form.
constexpr std::size_t kMaxFixedLength = 8;

// The digits of |n| x 10^exponent, n not 0, with the point where it falls
// and no trailing zeros after it.
std::string FixedForm(std::int64_t n, std::int32_t exponent) {
    std::string digits = std::to_string(std::llabs(n));
    if (exponent >= 0) {
        digits.append(static_cast<std::size_t>(exponent), '0');
    } else {
        const auto decimals = static_cast<std::size_t>(-exponent);
        if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
        digits.insert(digits.size() - decimals, ".");
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.back() == '.') digits.pop_back();
    }
    return (n < 0 ? "-" : "") + digits;
}

// |n| x 10^exponent, n not 0, as d.ddde+XX with the fewest digits, the
// exponent of at least two digits.
std::string ExponentForm(std::int64_t n, std::int32_t exponent) {
    std::string digits = std::to_string(std::llabs(n));
    const std::size_t kept = digits.find_last_not_of('0') + 1;
    exponent += static_cast<std::int32_t>(digits.size() - 1);
    digits.erase(kept);
    if (digits.size() > 1) digits.insert(1, ".");
    const std::string power = std::to_string(std::abs(exponent));
    return (n < 0 ? "-" : "") + digits + (exponent < 0 ? "e-" : "e+") + (power.size() < 2 ? "0" : "") + power;
}

// The ticks of that step from min to max; none when their indices could
// not step by one.
TAxisTicks InRange(TAxisTicks ticks, double min, double max) {
    const double step = ticks.Step();
    const double first = std::ceil(min / step);
    const double last = std::floor(max / step);
    if (!(std::fabs(first) <= kMaxTickIndex && std::fabs(last) <= kMaxTickIndex)) return ticks;
    ticks.First = static_cast<std::int64_t>(first);
    ticks.Last = static_cast<std::int64_t>(last);
    return ticks;
}

}  // namespace

double TAxisTicks::Step() const { return Value(1); }

double TAxisTicks::Value(std::int64_t i) const {
    const auto n = static_cast<double>(i * Mantissa);
    // Dividing by an exact power of ten rounds once, to the nearest double.
    return Exponent >= 0 ? n * std::pow(10.0, Exponent) : n / std::pow(10.0, -Exponent);
}

TAxisTicks TicksBetween(double min, double max, double pixelsPerUnit) {
    TAxisTicks ticks;
    const double ideal = kTickSpacing / pixelsPerUnit;
    if (!(std::isfinite(ideal) && ideal > 0 && min <= max)) return ticks;
    ticks.Exponent = static_cast<std::int32_t>(std::floor(std::log10(ideal)));
    // ideal / 10^Exponent lies in [1, 10): the nearest of 1, 2, 5 and 10 on a log scale.
    const double scaled = ideal / std::pow(10.0, ticks.Exponent);
    double best = 1.0;
    for (const double candidate : {2.0, 5.0, 10.0})
        if (std::fabs(std::log(candidate / scaled)) < std::fabs(std::log(best / scaled))) best = candidate;
    ticks.Mantissa = best == 10.0 ? 1 : static_cast<std::int32_t>(best);
    if (best == 10.0) ++ticks.Exponent;

    return InRange(ticks, min, max);
}

TAxisTicks CoarserTicks(const TAxisTicks& ticks, double min, double max) {
    TAxisTicks coarser;
    coarser.Mantissa = ticks.Mantissa == 1 ? 2 : ticks.Mantissa == 2 ? 5 : 1;
    coarser.Exponent = ticks.Mantissa == 5 ? ticks.Exponent + 1 : ticks.Exponent;
    return InRange(coarser, min, max);
}

std::vector<std::string> TickLabels(const TAxisTicks& ticks) {
    std::vector<std::string> fixed;
    std::vector<std::string> exponent;
    std::size_t fixedWidest = 0;
    std::size_t exponentWidest = 0;
    for (std::int64_t i = ticks.First; i <= ticks.Last; ++i) {
        const std::int64_t n = i * ticks.Mantissa;
        fixed.push_back(n == 0 ? "0" : FixedForm(n, ticks.Exponent));
        exponent.push_back(n == 0 ? "0" : ExponentForm(n, ticks.Exponent));
        fixedWidest = std::max(fixedWidest, fixed.back().size());
        exponentWidest = std::max(exponentWidest, exponent.back().size());
    }
    return fixedWidest > kMaxFixedLength && exponentWidest < fixedWidest ? exponent : fixed;
}

}  // namespace vantorel
