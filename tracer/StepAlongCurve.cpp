#include <cmath>

#include "tracer/FVantorelLine.h"

namespace vantorel {
namespace {

// Below these the gradient, in the frame, counts as vanished. On the curve
// the bound is far below what a zero of higher order (F^3, F^4) leaves a
// step after a correction, so such a curve is walked like any other.
constexpr double kFlatAtSeed = 1e-24;
constexpr double kFlatOnCurve = 1e-24;

constexpr int kStepTries = 8;
constexpr double kStepShrink = 0.8;

// The second-order term of a prediction may move it at most this part of
// the first-order term. Beyond it the curve turns within a step: near a
// crossing, a fold or an isolated point the expansion overshoots towards
// whatever branch lies there, and the segment to it would cut across. A
// shorter step is tried instead, and where none is left the walk ends.
constexpr double kMostBend = 1.0;

// The factor that gives the tangent (-Fy, Fx), of length m, the length
// base (5m + 6) / (2 + m): from 3 base where the gradient is small to 5 base
// where it is large, so steps lengthen where the formula is steep.
double TangentScale(double m, double base) { return (5 * m + 6) * base / ((2 + m) * m); }

}  // namespace

bool TVantorelLine::InitialTangent(const DomainPoint& p, DomainPoint& v) {
    std::array<double, 2> g;
    GradientAt(p, g);
    const double m = std::hypot(g[0], g[1]);
    if (m <= kFlatAtSeed) return false;
    const double s = TangentScale(m, StepLength);
    v = {-s * g[1], s * g[0]};
    return true;
}

bool TVantorelLine::StepAlongCurve(const DomainPoint& p, DomainPoint& w, DomainPoint& q) {
    double value;
    std::array<double, 2> g;
    std::array<double, 4> hessian;
    SecondOrderAt(p, value, g, hessian);
    const double fxx = hessian[0];
    const double fxy = hessian[1];
    const double fyy = hessian[3];

    const double m = std::sqrt(g[0] * g[0] + g[1] * g[1]);
    if (!(m > kFlatOnCurve) || !std::isfinite(m)) return false;

    const DomainPoint t{-g[1], g[0]};
    // The derivative of the tangent field along itself: p + s t + (s^2 / 2) w
    // is the curve's second-order expansion through p.
    const DomainPoint curvature{fxy * g[1] - fyy * g[0], fxy * g[0] - fxx * g[1]};
    if (!std::isfinite(curvature[0]) || !std::isfinite(curvature[1])) return false;
    const double bend = std::hypot(curvature[0], curvature[1]);

    double s = TangentScale(m, 0.5 * StepLength);
    // Keep the direction of travel.
    if (t[0] * w[0] + t[1] * w[1] < 0) s = -s;

    for (int attempt = 1; attempt <= kStepTries; ++attempt) {
        w = {s * t[0], s * t[1]};
        const double half = s * s / 2;
        if (half * bend > kMostBend * std::fabs(s) * m) {
            s = kStepShrink * s;
            continue;
        }
        q = {p[0] + s * t[0] + half * curvature[0], p[1] + s * t[1] + half * curvature[1]};
        if (!std::isfinite(q[0]) || !std::isfinite(q[1])) return false;
        const double valueAtQ = ValueAt(q);
        if (std::fabs(valueAtQ) < Tolerance) return true;
        s = kStepShrink * s;
        DomainPoint corrected = q;
        if (CorrectFrom(q, valueAtQ, p, CorrectionMode::Chord, corrected)) {
            q = corrected;
            return true;
        }
    }
    return false;
}

}  // namespace vantorel
