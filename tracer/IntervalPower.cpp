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

// A power's decoration from the values it takes, the magnitudes of the
// powers of its bases other than 0, whether the box holds a zero base, and
// whether every negative base it holds has a real power.
TBoxValue DecoratedPower(TInterval value, TInterval magnitudes, bool zeroBase, TInterval exponent,
                         bool negativeBasesDefined) {
    const bool saturates =
        !magnitudes.IsEmpty() && (magnitudes.High > kLargestUnsaturated || magnitudes.Low < kSmallestUnsaturated);
    const bool allSaturate = magnitudes.Low > kLargestUnsaturated * 2 || magnitudes.High < kSmallestUnsaturated / 2;
    const bool zeroDefined = zeroBase && exponent.High > 0;
    if (value.IsEmpty() || (allSaturate && !zeroDefined)) return TBoxValue::Undefined();
    const bool everywhere = !saturates && (!zeroBase || exponent.Low > 0) && negativeBasesDefined;
    return {value, everywhere ? TBoxDefined::Everywhere : TBoxDefined::Somewhere, everywhere};
}

// What a power takes so far: its values, the magnitudes of the powers of
// its bases other than 0, and whether the box holds a zero base.
struct PowerParts {
    TInterval Value = TInterval::Empty();
    TInterval Magnitudes = TInterval::Empty();
    bool ZeroBase = false;
};

// The powers of the positive bases of `base`, and 0 for a zero base where
// some exponent is positive.
PowerParts NotNegativeBases(TInterval base, TInterval exponent) {
    PowerParts parts;
    if (base.High > 0) {
        parts.Value = MagnitudePower({std::max(base.Low, 0.0), base.High}, exponent);
        parts.Magnitudes = parts.Value;
    }
    parts.ZeroBase = base.Low <= 0 && base.High >= 0;
    if (parts.ZeroBase && exponent.High > 0) parts.Value = Hull(parts.Value, TInterval::Point(0));
    return parts;
}

// The magnitudes of the negative bases of `base`.
TInterval NegativeMagnitudes(TInterval base) { return Abs({base.Low, std::min(base.High, 0.0)}); }

}  // namespace

TBoxValue IntervalPower(TInterval base, TInterval exponent) {
    PowerParts parts = NotNegativeBases(base, exponent);
    // A negative base takes the whole exponents alone, and one of them
    // gives a sign of its own.
    const TInterval wholeExponents = {std::ceil(exponent.Low), std::floor(exponent.High)};
    const bool negativeBase = base.Low < 0;
    if (negativeBase && !wholeExponents.IsEmpty()) {
        const TInterval power = MagnitudePower(NegativeMagnitudes(base), wholeExponents);
        parts.Magnitudes = Hull(parts.Magnitudes, power);
        if (wholeExponents.Low != wholeExponents.High) parts.Value = Hull(parts.Value, {-power.High, power.High});
        else if (std::fmod(wholeExponents.Low, 2) == 0) parts.Value = Hull(parts.Value, power);
        else parts.Value = Hull(parts.Value, -power);
    }
    return DecoratedPower(parts.Value, parts.Magnitudes, parts.ZeroBase, exponent,
                          !negativeBase || (exponent.Low == exponent.High && IsWhole(exponent.Low)));
}

TBoxValue IntervalOddPower(TInterval base, TInterval exponent) {
    PowerParts parts = NotNegativeBases(base, exponent);
    if (base.Low < 0) {
        const TInterval power = MagnitudePower(NegativeMagnitudes(base), exponent);
        parts.Magnitudes = Hull(parts.Magnitudes, power);
        parts.Value = Hull(parts.Value, -power);
    }
    return DecoratedPower(parts.Value, parts.Magnitudes, parts.ZeroBase, exponent, true);
}

}  // namespace vantorel
