#include "tracer/Interval.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vantorel {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A lower and an upper bound of v^n for v >= 0, by the squarings and
// products of the power expansion: v^m is (v^(m div 2))^2, times v when m is
// odd.
double PowerBound(double v, std::uint32_t n, bool upper) {
    double result = v;
    for (std::int32_t bit = std::bit_width(n) - 2; bit >= 0; --bit) {
        result = std::max(0.0, detail::ProductBound(result, result, upper));
        if ((n >> bit) & 1u) result = std::max(0.0, detail::ProductBound(result, v, upper));
    }
    return result;
}

}  // namespace

TInterval Hull(TInterval a, TInterval b) { return {std::min(a.Low, b.Low), std::max(a.High, b.High)}; }

TInterval Intersection(TInterval a, TInterval b) { return {std::max(a.Low, b.Low), std::min(a.High, b.High)}; }

double RoundDown(double value, std::int32_t ulps) {
    if (value != value) return -kInfinity;
    for (std::int32_t k = 0; k < ulps; ++k) value = detail::NextDown(value);
    return value;
}

double RoundUp(double value, std::int32_t ulps) { return -RoundDown(-value, ulps); }

double SqrtDown(double v) {
    const double root = std::sqrt(v);
    if (!std::isfinite(root) || root < detail::kSmallestExactProduct) return std::max(0.0, RoundDown(root));
    return std::fma(root, root, -v) > 0 ? detail::NextDown(root) : root;
}

double SqrtUp(double v) {
    const double root = std::sqrt(v);
    if (!std::isfinite(root) || root < detail::kSmallestExactProduct) return RoundUp(root);
    return std::fma(root, root, -v) < 0 ? detail::NextUp(root) : root;
}

TInterval operator-(TInterval a) { return {-a.High, -a.Low}; }

// fmin and fmax pass over a NaN: a quotient of two infinities is no bound,
// the other corners give the bounds.
TInterval operator/(TInterval a, TInterval b) {
    if (b.Low > 0 || b.High < 0) {
        const double q1 = a.Low / b.Low, q2 = a.Low / b.High, q3 = a.High / b.Low, q4 = a.High / b.High;
        return {RoundDown(std::fmin(std::fmin(q1, q2), std::fmin(q3, q4))),
                RoundUp(std::fmax(std::fmax(q1, q2), std::fmax(q3, q4)))};
    }
    if (b.Low == 0 && b.High == 0) return TInterval::Empty();
    if (a.Low == 0 && a.High == 0) return a;
    // b reaches 0 from one side: the quotients run off to one infinity, or
    // to both when a has members of both signs.
    if (b.Low == 0) {
        if (a.Low >= 0) return {RoundDown(a.Low / b.High), kInfinity};
        if (a.High <= 0) return {-kInfinity, RoundUp(a.High / b.High)};
    } else if (b.High == 0) {
        if (a.Low >= 0) return {-kInfinity, RoundUp(a.Low / b.Low)};
        if (a.High <= 0) return {RoundDown(a.High / b.Low), kInfinity};
    }
    return TInterval::Whole();
}

TInterval Min(TInterval a, TInterval b) { return {std::min(a.Low, b.Low), std::min(a.High, b.High)}; }

TInterval Max(TInterval a, TInterval b) { return {std::max(a.Low, b.Low), std::max(a.High, b.High)}; }

TInterval Abs(TInterval a) {
    if (a.Low >= 0) return a;
    if (a.High <= 0) return -a;
    return {0.0, std::max(-a.Low, a.High)};
}

TInterval IntegerPower(TInterval a, std::uint32_t n) {
    if (n % 2 == 0) {
        const TInterval magnitude = Abs(a);
        return {PowerBound(magnitude.Low, n, false), PowerBound(magnitude.High, n, true)};
    }
    // An odd power keeps the sign and the order.
    return {a.Low >= 0 ? PowerBound(a.Low, n, false) : -PowerBound(-a.Low, n, true),
            a.High >= 0 ? PowerBound(a.High, n, true) : -PowerBound(-a.High, n, false)};
}

}  // namespace vantorel
