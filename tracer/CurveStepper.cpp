#include "tracer/CurveStepper.h"

#include <cmath>

namespace vantorel {
namespace {

constexpr int kStepTries = 8;
constexpr double kStepShrink = 0.8;

// The second-order term of a prediction may move it at most this part of
// the first-order term. Beyond it the curve turns within a step: near a
// crossing, a fold or an isolated point the expansion overshoots towards
// whatever branch lies there, and the segment to it would cut across. A
// shorter step is tried instead, and where none is left the walk ends.
constexpr double kMostBend = 1.0;

// A step is this many base steps long, and a seed's first tangent twice
// that (only its direction counts): the same whatever the size of F, so
// that F times any positive function steps alike.
constexpr double kStepLengths = 2.0;

// Whether the gradient's length m gives a direction: a gradient that
// vanishes exactly (a singular point) or is not finite gives none.
bool GivesDirection(double m) { return m > 0 && std::isfinite(m); }

}  // namespace

bool TCurveStepper::InitialTangent(const DomainPoint& p, DomainPoint& v) const {
    std::array<double, 2> g;
    Formula.GradientAt(p, g);
    const double m = std::hypot(g[0], g[1]);
    if (!GivesDirection(m)) return false;
    const double s = 2 * kStepLengths * Plan.StepLength / m;
    v = {-s * g[1], s * g[0]};
    return true;
}

bool TCurveStepper::StepAlongCurve(const DomainPoint& p, DomainPoint& w, DomainPoint& q) {
    // The expansion at p is usually the one that accepted p as the last
    // step's end.
    const TLocalExpansion at = Corrector.ExpansionAt(p);
    const double m = std::hypot(at.Gradient[0], at.Gradient[1]);
    if (!GivesDirection(m)) return false;
    // The gradient and Hessian over the gradient's length, so that no size
    // of F overflows or underflows the expansion.
    const std::array<double, 2> g{at.Gradient[0] / m, at.Gradient[1] / m};
    const double fxx = at.Hessian[0] / m;
    const double fxy = at.Hessian[1] / m;
    const double fyy = at.Hessian[3] / m;

    // The unit tangent, and the derivative of the tangent field along
    // itself: p + s t + (s^2 / 2) w is the curve's second-order expansion
    // through p, s the length along it.
    const DomainPoint t{-g[1], g[0]};
    const DomainPoint curvature{fxy * g[1] - fyy * g[0], fxy * g[0] - fxx * g[1]};
    if (!std::isfinite(curvature[0]) || !std::isfinite(curvature[1])) return false;
    const double bend = std::hypot(curvature[0], curvature[1]);

    double s = kStepLengths * Plan.StepLength;
    // Keep the direction of travel.
    if (t[0] * w[0] + t[1] * w[1] < 0) s = -s;

    for (int attempt = 1; attempt <= kStepTries; ++attempt) {
        w = {s * t[0], s * t[1]};
        const double half = s * s / 2;
        if (half * bend > kMostBend * std::fabs(s)) {
            s = kStepShrink * s;
            continue;
        }
        q = {p[0] + s * t[0] + half * curvature[0], p[1] + s * t[1] + half * curvature[1]};
        if (!std::isfinite(q[0]) || !std::isfinite(q[1])) return false;
        const TLocalExpansion atQ = Formula.ExpansionAt(q);
        if (Corrector.OnCurve(atQ)) {
            Corrector.Accept(atQ);
            return true;
        }
        s = kStepShrink * s;
        DomainPoint corrected = q;
        if (Corrector.CorrectFrom(atQ, p, CorrectionMode::Chord, corrected) &&
            std::hypot(corrected[0] - q[0], corrected[1] - q[1]) <= std::fabs(s / kStepShrink)) {
            q = corrected;
            return true;
        }
    }
    return false;
}

}  // namespace vantorel
