#pragma once

#include <cstdint>
#include <limits>

namespace vantorel {

// A closed set of reals [Low, High], infinities allowed as bounds; Low >
// High is the empty set. Every operation rounds its bounds outward, so that
// the result holds the exact result of the operation on every pair of reals
// from its operands, and also the double-precision result a point
// evaluation of the same operations computes (round to nearest is monotone).
// Sums, products and square roots take the next double outward only where
// the rounded bound is not exact, so 0 + 0 stays 0 and 1 * 1 stays 1; other
// bounds step out always. The processor rounds to nearest, as the program
// never changes its SSE rounding.
struct TInterval {
    double Low;
    double High;

    static constexpr TInterval Empty() {
        return {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    }
    static constexpr TInterval Whole() {
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    }
    static constexpr TInterval Point(double value) { return {value, value}; }

    constexpr bool IsEmpty() const { return !(Low <= High); }
};

// The smallest interval holding both.
TInterval Hull(TInterval a, TInterval b);
// The reals both hold.
TInterval Intersection(TInterval a, TInterval b);

// A lower and an upper bound for a result the machine rounded to nearest
// (`ulps` steps for library functions, which may miss by more than half a
// unit); a NaN, the trace of an indeterminate form, bounds nothing.
double RoundDown(double value, std::int32_t ulps = 1);
double RoundUp(double value, std::int32_t ulps = 1);

// The bounds of the square root of v >= 0, the double below or above it
// where it is not exact.
double SqrtDown(double v);
double SqrtUp(double v);

// The operations take non-empty operands.
TInterval operator+(TInterval a, TInterval b);
TInterval operator-(TInterval a, TInterval b);
TInterval operator-(TInterval a);
TInterval operator*(TInterval a, TInterval b);
// The quotients by the nonzero members of b: the two-sided hull (the whole
// line) where b has members on both sides of 0 and a has a nonzero one.
TInterval operator/(TInterval a, TInterval b);

TInterval Min(TInterval a, TInterval b);
TInterval Max(TInterval a, TInterval b);
TInterval Abs(TInterval a);
// a^n for a whole n >= 1, computed by the squarings and products of the
// power expansion so that it holds the point evaluation too: [-1, 2]^2 is
// [0, 4] and [-1, 2]^3 is [-1, 8], where products of a with itself give
// [-2, 4] and [-4, 8].
TInterval IntegerPower(TInterval a, std::uint32_t n);

}  // namespace vantorel
