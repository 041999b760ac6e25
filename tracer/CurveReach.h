#pragma once

#include <array>

namespace vantorel {

// A point counts as on the curve when the curve passes within this share of
// a pixel of it: far below what the eye can tell, and above what a
// second-order step along a smooth curve errs by, so that most steps need no
// correction.
constexpr double kOnCurveShare = 1.0 / 128;

// How far the zero set of F lies from a point, as F's value, gradient and
// Hessian there tell it, in the point's own units: |F| / |grad F| to first
// order; where the gradient is small beside the Hessian (near a critical
// point), the nearer root of F's second-order expansion along the direction
// that bends towards zero, if there is one. Infinite where no finite
// estimate exists: a value or derivative that is not finite, or F != 0 at a
// point where neither the gradient nor the bending reaches zero.
double DistanceToCurve(double value, const std::array<double, 2>& gradient, const std::array<double, 4>& hessian);

// The same from the value and the gradient alone.
double DistanceToCurve(double value, const std::array<double, 2>& gradient);

// Whether a distance estimated from F's value, gradient and Hessian can be
// trusted: not where F's slope grows steeply over that distance towards the
// zero, as at the edge of F's domain (acos x near x = 1, whose slope grows
// without bound), where the estimate points past the edge, where F has no
// zero. A slope that flattens towards the zero (a zero of higher order) is
// what the estimate allows for.
bool SlopeHoldsOver(double value, double distance, const std::array<double, 2>& gradient,
                    const std::array<double, 4>& hessian);

// Whether two values of F have opposite signs (a zero or a not-a-number has
// none).
inline bool OppositeSigns(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// Whether a point at this estimated distance from the curve lies on it, for
// a pixel `pixel` units wide, where the rounding of F at the point allows
// the curve to lie `allowance` farther (the width of F's interval there
// over its slope).
inline bool LiesOnCurve(double distance, double pixel, double allowance = 0) {
    return distance <= kOnCurveShare * pixel + allowance;
}

// Whether a sign change of F between two points `length` apart pins the
// curve as closely: where F is continuous between them, the curve passes
// between them, within the share of a pixel of both.
inline bool BracketPinsCurve(double length, double pixel) { return length <= kOnCurveShare * pixel; }

}  // namespace vantorel
