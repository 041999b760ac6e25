#include <algorithm>
#include <cmath>

#include "tracer/FVantorelLine.h"

namespace vantorel {
namespace {

// Below this a product or dot product counts as zero.
constexpr double kTiny = 1e-64;

// Newton steps must shrink by at least this factor, or the iteration stops.
constexpr double kShrink = 0.9;

constexpr int kMaxHalvings = 100;

// Newton iterations of one correction. Each one either ends it or shrinks the
// step by a tenth, so ordinary corrections take a few and a slow one a few
// hundred; this bound only ends iterations that go on without end.
constexpr int kMaxNewtonSteps = 1000;

}  // namespace

bool TVantorelLine::CorrectToCurve(const DomainPoint& start, const DomainPoint& reference,
                                   CorrectionMode mode, DomainPoint& result) {
    return CorrectFrom(start, ValueAt(start), reference, mode, result);
}

bool TVantorelLine::CorrectFrom(const DomainPoint& start, double startValue, const DomainPoint& reference,
                                CorrectionMode mode, DomainPoint& result) {
    // The chord mode moves across the chord reference -> start, so the step
    // from the last curve point keeps about its length.
    DomainPoint d{start[1] - reference[1], reference[0] - start[0]};

    DomainPoint x = start;
    double f = startValue;
    if (f == UndefinedValue || !std::isfinite(f)) return false;
    double sum = std::fabs(f);
    int n = 1;
    if (std::fabs(f) < Tolerance) {
        result = x;
        return true;
    }

    // Stands for the previous step length in the first iteration.
    double length = FirstStepLength;
    for (int iteration = 0; iteration < kMaxNewtonSteps; ++iteration) {
        const double previousLength = length;
        std::array<double, 2> g;
        GradientAt(x, g);
        if (mode == CorrectionMode::Gradient) d = g;
        const double q = g[0] * d[0] + g[1] * d[1];
        // An overflowing gradient gives no step.
        if (!std::isfinite(q)) return false;
        // Nowhere to go: the gradient vanishes (a critical point of F that is
        // not on the curve, or a constant F), or the chord runs along it.
        if (std::fabs(q) < kTiny) return false;

        const double tau = -f / q;
        const DomainPoint delta{tau * d[0], tau * d[1]};
        DomainPoint next{x[0] + delta[0], x[1] + delta[1]};
        length = std::hypot(delta[0], delta[1]);
        // A step that underflows to nothing (or overflows) cannot shrink.
        if (!(length > 0) || !std::isfinite(length)) return false;

        double fNext = ValueAt(next);
        double margin;
        if (fNext == UndefinedValue || !std::isfinite(fNext) || !InRangeAt(margin, next)) return false;
        sum += std::fabs(fNext);
        ++n;

        bool success = std::fabs(fNext) < Tolerance;
        if (!success) {
            const bool slow = length > kShrink * previousLength;
            if (!slow && fNext * f < -kTiny) {
                fNext = BisectAlongLine(x, d, tau, f, fNext, next);
                // The bisection may have raised the tolerance to what double
                // precision allows here.
                if (!(std::fabs(fNext) <= Tolerance)) return false;
                success = true;
            } else if (slow) {
                // Newton no longer converges: F is down to its rounding
                // here, which the tolerance adapted elsewhere may be below.
                // A point within the starting tolerance, or one the steps
                // no longer move by a visible amount, is as close as the
                // numbers allow.
                if (!(std::fabs(fNext) < StartTolerance) && !(length < kNegligibleCells * CellSize[0])) return false;
                success = true;
            }
        }
        if (success) {
            result = next;
            // A tenth of the mean abs(F) along the iterates: what this formula
            // can reach near here, within fixed bounds.
            Tolerance = std::min(std::max(ToleranceFloor, 0.1 * sum / n), ToleranceCeiling);
            return true;
        }
        x = next;
        f = fNext;
    }
    return false;
}

double TVantorelLine::BisectAlongLine(const DomainPoint& a, const DomainPoint& d, double tau, double fa,
                                      double fb, DomainPoint& point) {
    double lo = 0.0;
    double hi = tau;
    point = a;
    // Callers come here only after a sign change, so at least one halving
    // replaces this.
    double fm = fb;
    for (int halvings = 0; fa * fb < 0 && halvings < kMaxHalvings; ++halvings) {
        const double mid = (lo + hi) * 0.5;
        point = {a[0] + mid * d[0], a[1] + mid * d[1]};
        fm = ValueAt(point);
        // No progress is possible in double precision: accept what is here.
        if (fm == fa || fm == fb) {
            if (std::isfinite(fm)) Tolerance = 10 * std::fabs(fm);
            break;
        }
        if (std::fabs(fm) < Tolerance) break;
        if (fm * fa > 0) {
            fa = fm;
            lo = mid;
        } else {
            fb = fm;
            hi = mid;
        }
    }
    return fm;
}

}  // namespace vantorel
