#include "tracer/CurveReach.h"

#include <algorithm>
#include <cmath>

namespace vantorel {

double DistanceToCurve(double value, const std::array<double, 2>& gradient) {
    if (value == 0) return 0.0;
    const double slope = std::hypot(gradient[0], gradient[1]);
    if (!std::isfinite(value) || !std::isfinite(slope) || !(slope > 0)) return INFINITY;
    return std::fabs(value) / slope;
}

namespace {

// F's second derivative along the unit gradient g.
double AlongGradient(const std::array<double, 4>& hessian, double gx, double gy) {
    return hessian[0] * gx * gx + (hessian[1] + hessian[2]) * gx * gy + hessian[3] * gy * gy;
}

// The part of F's slope that may change over a trusted estimate.
constexpr double kSlopeChange = 0.25;

}  // namespace

bool SlopeHoldsOver(double value, double distance, const std::array<double, 2>& gradient,
                    const std::array<double, 4>& hessian) {
    const double slope = std::hypot(gradient[0], gradient[1]);
    // Without a slope the estimate is the Hessian's own.
    if (distance == 0 || !(slope > 0) || !std::isfinite(slope)) return true;
    const double bending = AlongGradient(hessian, gradient[0] / slope, gradient[1] / slope);
    // F bends towards zero where its value and its bending have opposite
    // signs: there the slope grows on the way to the zero.
    return !(value * bending < 0) || std::fabs(bending) * distance <= kSlopeChange * slope;
}

double DistanceToCurve(double value, const std::array<double, 2>& gradient, const std::array<double, 4>& hessian) {
    const double firstOrder = DistanceToCurve(value, gradient);
    if (value == 0) return firstOrder;
    for (const double h : hessian)
        if (!std::isfinite(h)) return firstOrder;
    const double slope = std::hypot(gradient[0], gradient[1]);
    if (slope > 0 && std::isfinite(slope)) {
        // F's second derivative along its gradient. Where F bends away from
        // zero so much that F F'' >= F'^2, as it does beside a pole (1/x,
        // tan x) and never beside a zero of any order (x^n gives
        // (n - 1) / n), the small ratio |F| / |F'| tells of a pole.
        const double gx = gradient[0] / slope;
        const double gy = gradient[1] / slope;
        const double along = AlongGradient(hessian, gx, gy) / slope;
        if (value * along >= slope) return INFINITY;
    }
    // The Hessian's eigenvalues: F bends towards zero along the eigenvector
    // whose eigenvalue has the sign opposite to F.
    const double mean = (hessian[0] + hessian[3]) * 0.5;
    const double spread = std::hypot((hessian[0] - hessian[3]) * 0.5, (hessian[1] + hessian[2]) * 0.5);
    const double towardsZero = value > 0 ? -(mean - spread) : mean + spread;
    // Where the gradient dominates, the first-order estimate is the better.
    if (!(towardsZero > 0) || slope * slope >= towardsZero * std::fabs(value)) return firstOrder;
    // The nearer root of |F| - slope d - towardsZero d^2 / 2 = 0, written so
    // that it does not cancel.
    const double secondOrder =
        2 * std::fabs(value) / (slope + std::sqrt(slope * slope + 2 * towardsZero * std::fabs(value)));
    return std::min(firstOrder, secondOrder);
}

}  // namespace vantorel
