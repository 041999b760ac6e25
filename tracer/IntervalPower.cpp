#include "tracer/IntervalPower.h"

#include <algorithm>
#include <cmath>

#include "formula/ConstTableLayout.h"
#include "tracer/LibraryRounding.h"

namespace vantorel {
namespace {

// m^e over magnitudes m >= 0 and exponents e: rising or falling in each
// alone, so its bounds lie at the corners, where pow gives the limits at 0
// and at the infinities (0^-1 = infinity, 0^0 = 1).
TInterval MagnitudePower(TInterval magnitude, TInterval exponent) {
    const double p1 = std::pow(magnitude.Low, exponent.Low), p2 = std::pow(magnitude.Low, exponent.High);
    const double p3 = std::pow(magnitude.High, exponent.Low), p4 = std::pow(magnitude.High, exponent.High);
    return {std::max(0.0, LibraryDown(std::fmin(std::fmin(p1, p2), std::fmin(p3, p4)))),
            LibraryUp(std::fmax(std::fmax(p1, p2), std::fmax(p3, p4)))};
}

bool IsWhole(double v) { return std::nearbyint(v) == v; }

// The generated code takes a power as 2^(b ln |a| log2 e), which saturates
// beyond 2^+-230 (the limit cell) to a guard's value: no value of the power.
// Within these bounds, a little inside the limit, it surely does not.
const double kLargestUnsaturated = std::exp2(kGuardValues[kLimitCell] * (1 - 1e-9));
const double kSmallestUnsaturated = 1 / kLargestUnsaturated;

}  // namespace

TBoxValue IntervalPower(TInterval base, TInterval exponent) {
    TInterval value = TInterval::Empty();
    // The magnitudes of the powers of the bases other than 0.
    TInterval magnitudes = TInterval::Empty();
    // The positive bases, 0 itself, and the negative bases.
    if (base.High > 0) {
        value = MagnitudePower({std::max(base.Low, 0.0), base.High}, exponent);
        magnitudes = value;
    }
    const bool zeroBase = base.Low <= 0 && base.High >= 0;
    if (zeroBase && exponent.High > 0) value = Hull(value, TInterval::Point(0));
    // A negative base takes the whole exponents alone, and one of them
    // gives a sign of its own.
    const TInterval wholeExponents = {std::ceil(exponent.Low), std::floor(exponent.High)};
    const bool negativeBase = base.Low < 0;
    if (negativeBase && !wholeExponents.IsEmpty()) {
        const TInterval magnitude = Abs({base.Low, std::min(base.High, 0.0)});
        const TInterval power = MagnitudePower(magnitude, wholeExponents);
        magnitudes = Hull(magnitudes, power);
        if (wholeExponents.Low != wholeExponents.High) value = Hull(value, {-power.High, power.High});
        else if (std::fmod(wholeExponents.Low, 2) == 0) value = Hull(value, power);
        else value = Hull(value, -power);
    }
    const bool saturates =
        !magnitudes.IsEmpty() && (magnitudes.High > kLargestUnsaturated || magnitudes.Low < kSmallestUnsaturated);
    const bool allSaturate = magnitudes.Low > kLargestUnsaturated * 2 || magnitudes.High < kSmallestUnsaturated / 2;
    const bool zeroDefined = zeroBase && exponent.High > 0;
    if (value.IsEmpty() || (allSaturate && !zeroDefined)) return TBoxValue::Undefined();
    const bool everywhere = !saturates && (!zeroBase || exponent.Low > 0) &&
                            (!negativeBase || (exponent.Low == exponent.High && IsWhole(exponent.Low)));
    return {value, everywhere ? TBoxDefined::Everywhere : TBoxDefined::Somewhere, everywhere};
}

}  // namespace vantorel
