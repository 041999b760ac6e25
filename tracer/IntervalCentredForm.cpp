#include <cmath>
#include <cstdint>
#include <optional>

#include "tracer/IntervalEvaluator.h"
#include "tracer/IntervalFunctions.h"

namespace vantorel {
namespace {

// The double just above pi; M_PI lies below it.
constexpr double kPiAbove = 0x1.921fb54442d19p+1;

constexpr TInterval kZero = TInterval::Point(0);
constexpr TInterval kOne = TInterval::Point(1);

// The derivative of a function of the language over the interval a of its
// arguments, whose values there are `value`; none where it has none there
// (a square root that reaches 0, abs across 0) or is not worked out.
std::optional<TInterval> FunctionSlope(Function function, TInterval a, TInterval value) {
    switch (function) {
    case Function::Sqr: return TInterval::Point(2) * a;
    case Function::Sqrt:
        if (!(value.Low > 0)) return std::nullopt;
        return kOne / (TInterval::Point(2) * value);
    case Function::Exp: return value;
    case Function::Ln:
        if (!(a.Low > 0)) return std::nullopt;
        return kOne / a;
    case Function::Sin: return IntervalFunction(Function::Cos, a).Value;
    case Function::Cos: return -IntervalFunction(Function::Sin, a).Value;
    case Function::Tan: return kOne + IntegerPower(value, 2);
    case Function::Sinh: return IntervalFunction(Function::Cosh, a).Value;
    case Function::Cosh: return IntervalFunction(Function::Sinh, a).Value;
    case Function::Tanh: return kOne - IntegerPower(value, 2);
    case Function::Arctan: return kOne / (kOne + IntegerPower(a, 2));
    case Function::Abs:
        if (a.Low > 0) return kOne;
        if (a.High < 0) return -kOne;
        return std::nullopt;
    case Function::Arcsin:
    case Function::Arccos:
    case Function::Cot:
    case Function::Arccosh:
    case Function::Arctanh:
    case Function::Arcsinh:
    case Function::Cbrt: return std::nullopt;
    }
    return std::nullopt;
}

// d times v, for a derivative d that is often exactly 0 (of a number, or of
// x along y).
TInterval Times(TInterval d, TInterval v) {
    if (d.Low == 0 && d.High == 0) return kZero;
    return d * v;
}

// a + b where either is often exactly 0.
TInterval Plus(TInterval a, TInterval b) {
    if (a.Low == 0 && a.High == 0) return b;
    if (b.Low == 0 && b.High == 0) return a;
    return a + b;
}

// The centred form is always tried on this many boxes after a Load, and
// after that while at least one in kLeastGainShare of its tries excludes 0
// where the operations' own intervals did not; otherwise on one box in
// kTrialEvery.
constexpr std::int64_t kCentredTrial = 64;
constexpr std::int64_t kLeastGainShare = 8;
constexpr std::int64_t kTrialEvery = 32;
// Where at least one in kMostGainShare of the tries decides its box, the
// centred form comes first.
constexpr std::int64_t kMostGainShare = 3;

// Whether an interval is a bound at all: finite ends.
bool Bounded(TInterval a) { return std::isfinite(a.Low) && std::isfinite(a.High); }

}  // namespace

TIntervalEvaluator::TSlopes TIntervalEvaluator::EvaluateSlopes(TInterval x, TInterval y) const {
    if (Steps.empty()) return {TInterval::Whole(), TInterval::Whole(), TInterval::Whole(), false};
    std::size_t top = 0;
    for (const Step& step : Steps) {
        switch (step.Kind) {
        case StepKind::X: SlopeStack[top++] = {x, kOne, kZero, true}; continue;
        case StepKind::Y: SlopeStack[top++] = {y, kZero, kOne, true}; continue;
        case StepKind::Cell: SlopeStack[top++] = {TInterval::Point(Cells[step.Index]), kZero, kZero, true}; continue;
        case StepKind::One: SlopeStack[top++] = {kOne, kZero, kZero, true}; continue;
        case StepKind::Pi: SlopeStack[top++] = {{M_PI, kPiAbove}, kZero, kZero, true}; continue;
        case StepKind::Negate: {
            TSlopes& a = SlopeStack[top - 1];
            a = {-a.Value, -a.Dx, -a.Dy, a.Known};
            continue;
        }
        case StepKind::Function: {
            TSlopes& a = SlopeStack[top - 1];
            if (!a.Known) continue;
            const TBoxValue own = IntervalFunction(step.Of, a.Value);
            const std::optional<TInterval> slope =
                own.Defined == TBoxDefined::Everywhere && own.Continuous ? FunctionSlope(step.Of, a.Value, own.Value)
                                                                           : std::nullopt;
            if (!slope || !Bounded(*slope)) {
                a.Known = false;
                continue;
            }
            a = {own.Value, Times(a.Dx, *slope), Times(a.Dy, *slope), true};
            continue;
        }
        case StepKind::Add:
        case StepKind::Subtract:
        case StepKind::Multiply:
        case StepKind::Divide:
        case StepKind::Min:
        case StepKind::Max:
        case StepKind::Power:
        case StepKind::OddPower:
        case StepKind::PowerOfTop:
        case StepKind::PowerOfBeneath: break;
        }
        const TSlopes b = SlopeStack[--top];
        TSlopes& a = SlopeStack[top - 1];
        if (!a.Known || !b.Known) {
            a.Known = false;
            continue;
        }
        switch (step.Kind) {
        case StepKind::Add: a = {a.Value + b.Value, Plus(a.Dx, b.Dx), Plus(a.Dy, b.Dy), true}; break;
        case StepKind::Subtract: a = {a.Value - b.Value, Plus(a.Dx, -b.Dx), Plus(a.Dy, -b.Dy), true}; break;
        case StepKind::Multiply:
            a = {a.Value * b.Value, Plus(Times(a.Dx, b.Value), Times(b.Dx, a.Value)),
                 Plus(Times(a.Dy, b.Value), Times(b.Dy, a.Value)), true};
            break;
        case StepKind::Divide: {
            if (!(b.Value.Low > 0 || b.Value.High < 0)) {
                a.Known = false;
                break;
            }
            const TInterval quotient = a.Value / b.Value;
            a = {quotient, (a.Dx - quotient * b.Dx) / b.Value, (a.Dy - quotient * b.Dy) / b.Value, true};
            break;
        }
        // Where one operand lies wholly below the other, min and max are
        // that operand; elsewhere they have a kink.
        case StepKind::Min:
            if (a.Value.High <= b.Value.Low) break;
            if (b.Value.High <= a.Value.Low) a = b;
            else a.Known = false;
            break;
        case StepKind::Max:
            if (a.Value.Low >= b.Value.High) break;
            if (b.Value.Low >= a.Value.High) a = b;
            else a.Known = false;
            break;
        case StepKind::PowerOfTop:
        case StepKind::PowerOfBeneath: {
            // The whole power of the operand named, the other being its
            // power already: d(u^n) = n u^(n-1) du.
            const TSlopes& u = step.Kind == StepKind::PowerOfTop ? b : a;
            const TInterval factor = TInterval::Point(step.Index) * IntegerPower(u.Value, step.Index - 1);
            a = {IntegerPower(u.Value, step.Index), Times(u.Dx, factor), Times(u.Dy, factor), true};
            break;
        }
        case StepKind::Power:
        case StepKind::OddPower:
        case StepKind::X:
        case StepKind::Y:
        case StepKind::Cell:
        case StepKind::One:
        case StepKind::Pi:
        case StepKind::Negate:
        case StepKind::Function: a.Known = false; break;
        }
        if (a.Known && !(Bounded(a.Dx) && Bounded(a.Dy))) a.Known = false;
    }
    return SlopeStack[0];
}

TBoxValue TIntervalEvaluator::EvaluateCentred(TInterval x, TInterval y) const {
    // Where the centred form decides most boxes (polynomials whose terms
    // cancel), the slopes' pass gives the operations' own intervals too;
    // elsewhere those come first, a third of the cost, and decide most
    // boxes far from the curve.
    const bool centredDecides = CentredTries >= kCentredTrial && CentredGains * kMostGainShare >= CentredTries;
    TSlopes slopes{};
    TBoxValue value = TBoxValue::Undefined();
    if (centredDecides) {
        slopes = EvaluateSlopes(x, y);
        if (!slopes.Known) return Evaluate(x, y);
        // Every operation has a derivative on the box: F is defined and
        // continuous on all of it.
        value = TBoxValue::EverywhereContinuous(slopes.Value);
        if (!(value.Value.Low <= 0 && value.Value.High >= 0)) return value;
    } else {
        value = Evaluate(x, y);
        if (value.Defined != TBoxDefined::Everywhere || !value.Continuous ||
            !(value.Value.Low <= 0 && value.Value.High >= 0))
            return value;
        // Where the centred form seldom decides a box (dense oscillations
        // of trigonometric formulas) it is tried on a few boxes only, to
        // see whether that has changed.
        const bool worthTrying = CentredTries < kCentredTrial || CentredGains * kLeastGainShare >= CentredTries;
        if (!worthTrying && ++CentredSkips % kTrialEvery != 0) return value;
        slopes = EvaluateSlopes(x, y);
        if (!slopes.Known) return value;
    }
    ++CentredTries;
    // The mean value theorem: F(p) = F(c) + grad F(between) . (p - c).
    const double cx = 0.5 * (x.Low + x.High);
    const double cy = 0.5 * (y.Low + y.High);
    const TBoxValue atCentre = Evaluate(TInterval::Point(cx), TInterval::Point(cy));
    if (atCentre.Defined != TBoxDefined::Everywhere) return value;
    const TInterval centred = atCentre.Value + slopes.Dx * (x - TInterval::Point(cx)) +
                              slopes.Dy * (y - TInterval::Point(cy));
    value.Value = Intersection(value.Value, centred);
    if (!(value.Value.Low <= 0 && value.Value.High >= 0)) ++CentredGains;
    return value;
}

}  // namespace vantorel
