#include <algorithm>
#include <cmath>

#include "tracer/CurveCorrector.h"

#include "tracer/CurveReach.h"

namespace vantorel {
namespace {

// A chord whose normal is closer than this to a right angle with the
// gradient gives no step: the line it moves along runs beside the curve.
constexpr double kLeastCosine = 1e-12;

// Newton steps must shrink by at least this factor, or the iteration stops.
constexpr double kShrink = 0.9;

// Steps that narrow a bracket: regula falsi in the Illinois form gains
// digits superlinearly, and halving, where the secant runs out of
// precision, goes from any bracket a trace makes to neighbouring doubles
// well within this.
constexpr int kMaxBracketSteps = 200;

// Newton iterations of one correction. Each one either ends it or shrinks the
// step by a tenth, so ordinary corrections take a few and a slow one a few
// hundred; this bound only ends iterations that go on without end.
constexpr int kMaxNewtonSteps = 1000;

// The farthest from the curve, in pixels, that the rounding of F is taken to
// hide a point: beyond it the picture would show rounding, not the curve.
constexpr double kMostRoundingPixels = 0.25;

}  // namespace

bool TCurveCorrector::CorrectToCurve(const DomainPoint& start, const DomainPoint& reference,
                                     CorrectionMode mode, DomainPoint& result) {
    return CorrectFrom(start, Formula.ValueAt(start), reference, mode, result);
}

bool TCurveCorrector::CorrectFrom(const DomainPoint& start, double startValue, const DomainPoint& reference,
                                  CorrectionMode mode, DomainPoint& result) {
    if (!std::isfinite(startValue)) return false;
    TPointSlope at{start, startValue, {}};
    Formula.GradientAt(start, at.Gradient);
    return Correct(at, nullptr, reference, mode, result);
}

bool TCurveCorrector::CorrectFrom(const TLocalExpansion& start, const DomainPoint& reference, CorrectionMode mode,
                                  DomainPoint& result) {
    if (!std::isfinite(start.Value)) return false;
    return Correct({start.Point, start.Value, start.Gradient}, &start, reference, mode, result);
}

bool TCurveCorrector::OnCurve(const TLocalExpansion& at) const {
    const double pixel = Plan.CellSize[0];
    const double distance = DistanceToCurve(at.Value, at.Gradient, at.Hessian);
    if (!LiesOnCurve(distance, pixel)) return false;
    if (SlopeHoldsOver(at.Value, distance, at.Gradient, at.Hessian)) return true;
    // The estimate cannot be trusted here: F must change sign within the
    // share of a pixel down its gradient, at a point where it is defined.
    const double slope = std::hypot(at.Gradient[0], at.Gradient[1]);
    const double towardsZero = (at.Value > 0 ? -kOnCurveShare : kOnCurveShare) * pixel / slope;
    const DomainPoint beyond{at.Point[0] + towardsZero * at.Gradient[0], at.Point[1] + towardsZero * at.Gradient[1]};
    const double f = Formula.ValueAt(beyond);
    return (f == 0 || OppositeSigns(at.Value, f)) && Formula.IsDefinedAt(beyond) && Formula.IsDefinedAt(at.Point);
}

TCurveCorrector::TReach TCurveCorrector::ReachOf(const TPointSlope& at, const TLocalExpansion* expansion) {
    // The first-order estimate is cheap and turns away most points; one
    // that passes it is judged with F's Hessian there, which tells a zero
    // from a pole.
    if (!LiesOnCurve(DistanceToCurve(at.Value, at.Gradient), Plan.CellSize[0])) return TReach::Beyond;
    const TLocalExpansion full = expansion != nullptr ? *expansion : Formula.ExpansionAt(at.Point);
    if (!OnCurve(full)) return TReach::Pole;
    // The next step of a walk starts from here.
    Accepted = full;
    return TReach::OnCurve;
}

bool TCurveCorrector::WithinRounding(const TPointSlope& at) {
    const double slope = std::hypot(at.Gradient[0], at.Gradient[1]);
    if (!(slope > 0) || !std::isfinite(slope)) return false;
    // Most stalls are of points far from any zero, which no rounding brings
    // within reach: they need no interval.
    const double distance = DistanceToCurve(at.Value, at.Gradient);
    if (!(distance <= kMostRoundingPixels * Plan.CellSize[0])) return false;
    // F's interval at the point holds both its value and the value the
    // double evaluation rounds to: its width is what rounding allows.
    const TBoxValue rounding = Formula.OverBox({at.Point, at.Point});
    if (rounding.Defined != TBoxDefined::Everywhere) return false;
    const double allowance = (rounding.Value.High - rounding.Value.Low) / slope;
    if (!LiesOnCurve(distance, Plan.CellSize[0], allowance)) return false;
    const TLocalExpansion full = Formula.ExpansionAt(at.Point);
    // Beside a pole the estimate is infinite, whatever the rounding.
    if (!std::isfinite(DistanceToCurve(full.Value, full.Gradient, full.Hessian))) return false;
    Accepted = full;
    return true;
}

bool TCurveCorrector::Correct(TPointSlope at, const TLocalExpansion* startExpansion, const DomainPoint& reference,
                              CorrectionMode mode, DomainPoint& result) {
    // The chord mode moves across the chord reference -> start, so the step
    // from the last curve point keeps about its length.
    DomainPoint d{at.Point[1] - reference[1], reference[0] - at.Point[0]};
    switch (ReachOf(at, startExpansion)) {
    case TReach::OnCurve:
        result = at.Point;
        return true;
    case TReach::Pole:
        return false;
    case TReach::Beyond:
        break;
    }
    // Stands for the previous step length in the first iteration.
    double length = Plan.FirstStepLength;
    for (int iteration = 0; iteration < kMaxNewtonSteps && !Budget.Cancelled(); ++iteration) {
        const double previousLength = length;
        const std::array<double, 2>& g = at.Gradient;
        if (mode == CorrectionMode::Gradient) d = g;
        // In unit vectors and F over its slope, so that no size of F
        // overflows or underflows the step. A gradient that vanishes (a
        // critical point of F that is not on the curve, or a constant F) or
        // is not finite, or a chord along it, has nowhere to go.
        const double slope = std::hypot(g[0], g[1]);
        const double dLength = std::hypot(d[0], d[1]);
        if (!(slope > 0) || !std::isfinite(slope) || !(dLength > 0) || !std::isfinite(dLength)) return false;
        const double cosine = (g[0] / slope) * (d[0] / dLength) + (g[1] / slope) * (d[1] / dLength);
        if (!(std::fabs(cosine) >= kLeastCosine)) return false;

        const double tau = -(at.Value / slope) / cosine / dLength;
        const DomainPoint delta{tau * d[0], tau * d[1]};
        TPointSlope next{{at.Point[0] + delta[0], at.Point[1] + delta[1]}, 0.0, {}};
        length = std::hypot(delta[0], delta[1]);
        // A step that underflows to nothing (or overflows) cannot shrink.
        if (!(length > 0) || !std::isfinite(length)) return false;

        double margin;
        if (!Plan.InRangeAt(margin, next.Point)) return false;
        next.Value = Formula.ValueAt(next.Point);
        if (!std::isfinite(next.Value)) return false;
        Formula.GradientAt(next.Point, next.Gradient);
        switch (ReachOf(next, nullptr)) {
        case TReach::OnCurve:
            result = next.Point;
            return true;
        case TReach::Pole:
            return false;
        case TReach::Beyond:
            break;
        }
        // Newton no longer converges: F is down to its rounding here, which
        // then says how near the curve the point is, or the step
        // overshoots and the point is not within reach of the curve.
        if (length > kShrink * previousLength) {
            if (!WithinRounding(next)) return false;
            result = next.Point;
            return true;
        }
        if (OppositeSigns(at.Value, next.Value))
            return NarrowBracket(at.Point, next.Point, at.Value, next.Value, result) == TBracketEnd::Curve;
        at = next;
    }
    return false;
}

TBracketEnd TCurveCorrector::NarrowBracket(const DomainPoint& a, const DomainPoint& b, double fa,
                                           double fb, DomainPoint& where) {
    // Regula falsi in the Illinois form: the end that stays twice in a row
    // has its value halved, so that both ends close in.
    DomainPoint low = a;
    DomainPoint high = b;
    double fLow = fa;
    double fHigh = fb;
    int keptSide = 0;
    bool pinned = false;
    for (int step = 0; step < kMaxBracketSteps && !pinned && !Budget.Cancelled(); ++step) {
        pinned = BracketPinsCurve(std::hypot(high[0] - low[0], high[1] - low[1]), Plan.CellSize[0]);
        if (pinned) break;
        const double t = fLow / (fLow - fHigh);
        DomainPoint point{low[0] + t * (high[0] - low[0]), low[1] + t * (high[1] - low[1])};
        // Where the secant runs out of precision, halve instead.
        if (!(t > 0 && t < 1) || point == low || point == high)
            point = {(low[0] + high[0]) * 0.5, (low[1] + high[1]) * 0.5};
        // The two ends are neighbouring doubles: as close as the numbers go.
        pinned = point == low || point == high;
        if (pinned) break;
        const double f = Formula.ValueAt(point);
        if (!std::isfinite(f)) return TBracketEnd::Undecided;
        if (f == 0) {
            low = high = point;
            pinned = true;
            break;
        }
        if ((f < 0) == (fLow < 0)) {
            low = point;
            fLow = f;
            if (keptSide == 1) fHigh *= 0.5;
            keptSide = 1;
        } else {
            high = point;
            fHigh = f;
            if (keptSide == -1) fLow *= 0.5;
            keptSide = -1;
        }
    }
    if (!pinned) return TBracketEnd::Undecided;
    const DomainPoint middle{(low[0] + high[0]) * 0.5, (low[1] + high[1]) * 0.5};
    const TLocalExpansion atMiddle = Formula.ExpansionAt(middle);
    where = middle;
    // The sign change is the curve only where F at the point says so too,
    // to within its rounding there: a jump of F has no slope to reach zero
    // with.
    if (OnCurve(atMiddle)) {
        Accepted = atMiddle;
        return TBracketEnd::Curve;
    }
    if (WithinRounding({middle, atMiddle.Value, atMiddle.Gradient})) return TBracketEnd::Curve;
    // Across a pole F grows towards the narrowed ends instead of shrinking.
    if (!std::isfinite(atMiddle.Value) || std::fabs(atMiddle.Value) > std::min(std::fabs(fa), std::fabs(fb)))
        return TBracketEnd::Pole;
    return TBracketEnd::Undecided;
}

}  // namespace vantorel
