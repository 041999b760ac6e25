#pragma once

#include <array>

#include "common/Points.h"
#include "tracer/FramedFormula.h"
#include "tracer/TraceBudget.h"
#include "tracer/TracePlan.h"

namespace vantorel {

// How a correction moves a point: along the gradient (seed search), or
// across the chord from the last curve point (curve following), which keeps
// the step length.
enum class CorrectionMode { Gradient, Chord };

// What a sign change of F between two points turned out to be: the curve,
// a pole (F grows towards it instead of shrinking), or neither, where F is
// undefined on the way or its steps ran out.
enum class TBracketEnd { Curve, Pole, Undecided };

// Brings points onto the curve: Newton's method along a fixed or gradient
// direction, and the narrowing of a bracketed sign change. A point counts as
// on the curve by the local check alone (see CurveReach.h). The expansion at
// the last point it accepted is kept for the step that starts there.
class TCurveCorrector {
public:
    TCurveCorrector(const TFramedFormula& formula, const TTraceBudget& budget, const TTracePlan& plan)
        : Formula(formula), Budget(budget), Plan(plan) {}

    // Newton's method from `start` (see Correct); result is written only on
    // success. Fails where it cannot move, on any value that is not finite,
    // and after a bounded number of iterations.
    bool CorrectToCurve(const DomainPoint& start, const DomainPoint& reference, CorrectionMode mode,
                        DomainPoint& result);

    // The same from a start whose expansion, or value, is known.
    bool CorrectFrom(const TLocalExpansion& start, const DomainPoint& reference, CorrectionMode mode,
                     DomainPoint& result);
    bool CorrectFrom(const DomainPoint& start, double startValue, const DomainPoint& reference, CorrectionMode mode,
                     DomainPoint& result);

    // Narrows the segment from a (value fa) to b (value fb), where F
    // changes sign, until it pins the curve or shows a pole; `where`
    // receives the middle of the narrowed segment in both cases, and is
    // left alone otherwise.
    TBracketEnd NarrowBracket(const DomainPoint& a, const DomainPoint& b, double fa, double fb, DomainPoint& where);

    // Whether the curve passes within the share of a pixel of the point F
    // was expanded at.
    bool OnCurve(const TLocalExpansion& at) const;

    // F's expansion at p: the one kept from accepting p when it was the
    // last point accepted.
    TLocalExpansion ExpansionAt(const DomainPoint& p) const {
        return Accepted.Known && Accepted.Point == p ? Accepted : Formula.ExpansionAt(p);
    }

    // A point on the curve that a walk goes on from.
    void Accept(const TLocalExpansion& onCurve) { Accepted = onCurve; }

    // No point is kept: a new tile or trace starts.
    void Forget() { Accepted.Known = false; }

private:
    // A point with F's value and gradient there.
    struct TPointSlope {
        DomainPoint Point;
        double Value;
        std::array<double, 2> Gradient;
    };

    // Where a point lies: within reach of the curve, beside a pole that
    // looks like a zero to first order, or beyond reach.
    enum class TReach { OnCurve, Pole, Beyond };

    // Whether the curve passes within the share of a pixel of `at`, with
    // F's expansion there when the caller has it; a point on the curve is
    // accepted.
    TReach ReachOf(const TPointSlope& at, const TLocalExpansion* expansion);

    // Where Newton's steps stall at `at`: whether the curve passes within
    // the share of a pixel plus what the rounding of F there allows; a
    // point that does is accepted.
    bool WithinRounding(const TPointSlope& at);

    // Newton's method from `at`, the expansion there given when known.
    bool Correct(TPointSlope at, const TLocalExpansion* startExpansion, const DomainPoint& reference,
                 CorrectionMode mode, DomainPoint& result);

    const TFramedFormula& Formula;
    // A correction or a bracket of a formula that costs much a call ends
    // when the trace is cancelled.
    const TTraceBudget& Budget;
    const TTracePlan& Plan;
    TLocalExpansion Accepted{};
};

}  // namespace vantorel
