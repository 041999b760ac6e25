#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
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

// The operations take non-empty operands; sums and products, the bulk of
// every evaluation, are inline.
TInterval operator-(TInterval a);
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

namespace detail {

// The double below and above `value`; the infinities stay, and the largest
// finite double lies below +infinity.
inline double NextDown(double value) {
    if (value == -std::numeric_limits<double>::infinity() || value != value) return value;
    if (value == 0) return -std::numeric_limits<double>::denorm_min();
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return std::bit_cast<double>(value > 0 ? bits - 1 : bits + 1);
}

inline double NextUp(double value) { return -NextDown(-value); }

// Below this a product's rounding error may itself underflow.
constexpr double kSmallestExactProduct = 0x1p-960;

// The bounds of a sum or product rounded to nearest, from the sign of its
// rounding error: an exact result (0 + 0, 1 * 1, 0 * anything) stays as it
// is, so that a sum of squares keeps 0 and 1 - x^2 on [-1, 1] keeps [0, 1].
// Where the error cannot be had (overflow, underflow), a step outward.
inline double SumBound(double a, double b, bool upper) {
    const double sum = a + b;
    if (!std::isfinite(sum)) return upper ? RoundUp(sum) : RoundDown(sum);
    // The rounding error of the sum, exactly (Knuth's two-sum).
    const double bPart = sum - a;
    const double error = (a - (sum - bPart)) + (b - bPart);
    if (upper) return error > 0 ? NextUp(sum) : sum;
    return error < 0 ? NextDown(sum) : sum;
}

inline double ProductBound(double a, double b, bool upper) {
    if (a == 0 || b == 0) return 0;
    const double product = a * b;
    if (!std::isfinite(product) || std::fabs(product) < kSmallestExactProduct)
        return upper ? RoundUp(product) : RoundDown(product);
    const double error = std::fma(a, b, -product);
    if (upper) return error > 0 ? NextUp(product) : product;
    return error < 0 ? NextDown(product) : product;
}

}  // namespace detail

inline TInterval operator+(TInterval a, TInterval b) {
    return {detail::SumBound(a.Low, b.Low, false), detail::SumBound(a.High, b.High, true)};
}

inline TInterval operator-(TInterval a, TInterval b) {
    return {detail::SumBound(a.Low, -b.High, false), detail::SumBound(a.High, -b.Low, true)};
}

// The corners that bound the product follow from the signs of the
// operands; only where both hold 0 inside are there two candidates a side.
inline TInterval operator*(TInterval a, TInterval b) {
    const auto low = [](double x, double y) { return detail::ProductBound(x, y, false); };
    const auto high = [](double x, double y) { return detail::ProductBound(x, y, true); };
    if (a.Low >= 0) {
        if (b.Low >= 0) return {low(a.Low, b.Low), high(a.High, b.High)};
        if (b.High <= 0) return {low(a.High, b.Low), high(a.Low, b.High)};
        return {low(a.High, b.Low), high(a.High, b.High)};
    }
    if (a.High <= 0) {
        if (b.Low >= 0) return {low(a.Low, b.High), high(a.High, b.Low)};
        if (b.High <= 0) return {low(a.High, b.High), high(a.Low, b.Low)};
        return {low(a.Low, b.High), high(a.Low, b.Low)};
    }
    if (b.Low >= 0) return {low(a.Low, b.High), high(a.High, b.High)};
    if (b.High <= 0) return {low(a.High, b.Low), high(a.Low, b.Low)};
    return {std::min(low(a.Low, b.High), low(a.High, b.Low)), std::max(high(a.Low, b.Low), high(a.High, b.High))};
}

}  // namespace vantorel
