#include "tracer/IntervalTrigonometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tracer/LibraryRounding.h"

namespace vantorel {
namespace {

// Beyond this the quarter turns of an argument are no longer counted.
constexpr double kLargestReduced = 0x1p52;
constexpr double kTwoOverPi = 2 / M_PI;

// The whole numbers m for which m pi/2 may lie in an interval: the extrema
// of sine and cosine and the poles of tangent and cotangent. The bounds are
// widened by the error of a pi/2 (a relative 2^-52 at most), so a multiple
// of pi/2 near an end counts as inside.
struct QuarterTurns {
    double First;
    double Last;
    // More than a full turn, or an argument too large to tell.
    bool Full;
};

QuarterTurns QuarterTurnsIn(TInterval a) {
    if (!(std::fabs(a.Low) <= kLargestReduced && std::fabs(a.High) <= kLargestReduced)) return {0, 0, true};
    const double low = a.Low * kTwoOverPi;
    const double high = a.High * kTwoOverPi;
    const double first = std::ceil(low - std::fabs(low) * 0x1p-50);
    const double last = std::floor(high + std::fabs(high) * 0x1p-50);
    return {first, last, last - first >= 3};
}

// m mod 4 of a whole number below 2^53 in magnitude.
std::int64_t Quadrant(double m) { return static_cast<std::int64_t>(m) & 3; }

// A function of period 2 pi whose maximum 1 lies at the quarter turns m
// with m mod 4 = `top` and whose minimum -1 at those with m mod 4 = top + 2.
TBoxValue WaveOver(TInterval a, double (*wave)(double), std::int64_t top) {
    const QuarterTurns turns = QuarterTurnsIn(a);
    if (turns.Full) return TBoxValue::EverywhereContinuous({-1, 1});
    const double atLow = wave(a.Low);
    const double atHigh = wave(a.High);
    TInterval value = {std::max(-1.0, LibraryDown(std::min(atLow, atHigh))),
                       std::min(1.0, LibraryUp(std::max(atLow, atHigh)))};
    for (double m = turns.First; m <= turns.Last; ++m) {
        if (Quadrant(m) == top) value.High = 1;
        if (Quadrant(m) == ((top + 2) & 3)) value.Low = -1;
    }
    return TBoxValue::EverywhereContinuous(value);
}

// A function of period pi rising between its poles, which lie at the
// quarter turns of the given parity.
bool PoleIn(TInterval a, std::int64_t parity) {
    const QuarterTurns turns = QuarterTurnsIn(a);
    if (turns.Full) return true;
    for (double m = turns.First; m <= turns.Last; ++m)
        if ((Quadrant(m) & 1) == parity) return true;
    return false;
}

constexpr TBoxValue kAcrossPole = {TInterval::Whole(), TBoxDefined::Somewhere, false};

}  // namespace

TBoxValue IntervalSin(TInterval a) {
    return WaveOver(a, [](double v) { return std::sin(v); }, 1);
}

TBoxValue IntervalCos(TInterval a) {
    return WaveOver(a, [](double v) { return std::cos(v); }, 0);
}

TBoxValue IntervalTan(TInterval a) {
    if (PoleIn(a, 1)) return kAcrossPole;
    return TBoxValue::EverywhereContinuous({LibraryDown(std::tan(a.Low)), LibraryUp(std::tan(a.High))});
}

// Falling between its poles; its value is a quotient of two library values.
// Of the doubles only 0 is a pole.
TBoxValue IntervalCot(TInterval a) {
    if (a.Low == 0 && a.High == 0) return TBoxValue::Undefined();
    if (PoleIn(a, 0)) return kAcrossPole;
    const auto cot = [](double v) { return std::cos(v) / std::sin(v); };
    return TBoxValue::EverywhereContinuous({LibraryDown(cot(a.High), 2), LibraryUp(cot(a.Low), 2)});
}

}  // namespace vantorel
