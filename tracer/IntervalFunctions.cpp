#include "tracer/IntervalFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tracer/IntervalTrigonometry.h"
#include "tracer/LibraryRounding.h"

namespace vantorel {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The doubles just above pi/2 and pi (M_PI lies below pi): the ends of the
// ranges of the inverse trigonometric functions.
constexpr double kHalfPiAbove = 0x1.921fb54442d19p+0;
constexpr double kPiAbove = 0x1.921fb54442d19p+1;

// The largest argument of an exponential that does not saturate.
const double kExponentLimit = kGuardValues[kLimitCell] / kLog2E;

// A FunctionDomain as a set of reals: an interval, each end closed or open.
struct RealDomain {
    double Low;
    double High;
    bool OpenLow;
    bool OpenHigh;
};

RealDomain RealDomainOf(FunctionDomain domain) {
    switch (domain) {
    case FunctionDomain::Everywhere: return {-kInfinity, kInfinity, false, false};
    case FunctionDomain::NotNegative: return {0, kInfinity, false, false};
    case FunctionDomain::Positive: return {0, kInfinity, true, false};
    case FunctionDomain::UnitInterval: return {-1, 1, false, false};
    case FunctionDomain::OpenUnitInterval: return {-1, 1, true, true};
    case FunctionDomain::FromOne: return {1, kInfinity, false, false};
    case FunctionDomain::BelowTurnLimit: return {-kTurnLimit, kTurnLimit, true, true};
    case FunctionDomain::Unsaturated: return {-kExponentLimit, kExponentLimit, false, false};
    // The cotangent's poles are the periodic functions' business.
    case FunctionDomain::NonZeroSine: return {-kTurnLimit, kTurnLimit, true, true};
    }
    __builtin_unreachable();
}

// The members of `a` in the function's domain (its closure, where the
// function's limits at an open end are its values there: ln 0 = -infinity),
// and how much of `a` lies inside it.
struct InDomainPart {
    TInterval Inside;
    TBoxDefined Defined;
};

InDomainPart PartInDomain(TInterval a, FunctionDomain domain) {
    const RealDomain d = RealDomainOf(domain);
    const bool outside = a.High < d.Low || (d.OpenLow && a.High <= d.Low) || a.Low > d.High ||
                         (d.OpenHigh && a.Low >= d.High);
    if (outside) return {TInterval::Empty(), TBoxDefined::Nowhere};
    const bool lowInside = a.Low > d.Low || (!d.OpenLow && a.Low == d.Low);
    const bool highInside = a.High < d.High || (!d.OpenHigh && a.High == d.High);
    return {Intersection(a, {d.Low, d.High}), lowInside && highInside ? TBoxDefined::Everywhere : TBoxDefined::Somewhere};
}

// A rising function of the library over the members of `a`, its values
// kept within [floor, ceiling], the range it is known to have.
TInterval Rising(double (*f)(double), TInterval a, double floor = -kInfinity, double ceiling = kInfinity) {
    return {std::clamp(LibraryDown(f(a.Low)), floor, ceiling), std::clamp(LibraryUp(f(a.High)), floor, ceiling)};
}

TInterval Falling(double (*f)(double), TInterval a, double floor, double ceiling) {
    return {std::clamp(LibraryDown(f(a.High)), floor, ceiling), std::clamp(LibraryUp(f(a.Low)), floor, ceiling)};
}

// The function over `a`, from its values on the part of `a` in its domain.
TBoxValue OnDomain(Function function, TInterval a, TInterval (*value)(TInterval inside)) {
    const InDomainPart part = PartInDomain(a, InfoOf(function).Domain);
    if (part.Defined == TBoxDefined::Nowhere) return TBoxValue::Undefined();
    return {value(part.Inside), part.Defined, part.Defined == TBoxDefined::Everywhere};
}

// A trigonometric function over the part of `a` below the turn limit,
// where the generated code has its value.
TBoxValue WithinTurnLimit(Function function, TInterval a, TBoxValue (*periodic)(TInterval inside)) {
    const InDomainPart part = PartInDomain(a, InfoOf(function).Domain);
    if (part.Defined == TBoxDefined::Nowhere) return TBoxValue::Undefined();
    const TBoxValue value = periodic(part.Inside);
    if (part.Defined == TBoxDefined::Everywhere || value.Defined == TBoxDefined::Nowhere) return value;
    return {value.Value, TBoxDefined::Somewhere, false};
}

}  // namespace

TBoxValue IntervalFunction(Function function, TInterval a) {
    switch (function) {
    case Function::Cos: return WithinTurnLimit(function, a, IntervalCos);
    case Function::Sin: return WithinTurnLimit(function, a, IntervalSin);
    case Function::Tan: return WithinTurnLimit(function, a, IntervalTan);
    case Function::Cot: return WithinTurnLimit(function, a, IntervalCot);
    case Function::Exp:
        return OnDomain(function, a, [](TInterval v) { return Rising([](double u) { return std::exp(u); }, v, 0); });
    case Function::Sqr: return TBoxValue::EverywhereContinuous(IntegerPower(a, 2));
    case Function::Sqrt:
        return OnDomain(function, a, [](TInterval v) -> TInterval { return {SqrtDown(v.Low), SqrtUp(v.High)}; });
    case Function::Ln:
        return OnDomain(function, a, [](TInterval v) { return Rising([](double u) { return std::log(u); }, v); });
    case Function::Sinh:
        return OnDomain(function, a, [](TInterval v) { return Rising([](double u) { return std::sinh(u); }, v); });
    case Function::Cosh:
        return OnDomain(function, a,
                        [](TInterval v) { return Rising([](double u) { return std::cosh(u); }, Abs(v), 1); });
    case Function::Tanh:
        return OnDomain(function, a,
                        [](TInterval v) { return Rising([](double u) { return std::tanh(u); }, v, -1, 1); });
    case Function::Arcsin:
        return OnDomain(function, a, [](TInterval v) {
            return Rising([](double u) { return std::asin(u); }, v, -kHalfPiAbove, kHalfPiAbove);
        });
    case Function::Arccos:
        return OnDomain(function, a, [](TInterval v) {
            return Falling([](double u) { return std::acos(u); }, v, 0, kPiAbove);
        });
    case Function::Arctan:
        return OnDomain(function, a, [](TInterval v) {
            return Rising([](double u) { return std::atan(u); }, v, -kHalfPiAbove, kHalfPiAbove);
        });
    case Function::Abs: return TBoxValue::EverywhereContinuous(Abs(a));
    case Function::Arccosh:
        return OnDomain(function, a, [](TInterval v) { return Rising([](double u) { return std::acosh(u); }, v, 0); });
    case Function::Arctanh:
        return OnDomain(function, a, [](TInterval v) { return Rising([](double u) { return std::atanh(u); }, v); });
    case Function::Arcsinh:
        return OnDomain(function, a, [](TInterval v) { return Rising([](double u) { return std::asinh(u); }, v); });
    case Function::Cbrt:
        return OnDomain(function, a, [](TInterval v) { return Rising([](double u) { return std::cbrt(u); }, v); });
    }
    __builtin_unreachable();
}

TBoxValue IntervalQuotient(TInterval a, TInterval b) {
    if (b.Low > 0 || b.High < 0) return TBoxValue::EverywhereContinuous(a / b);
    if (b.Low == 0 && b.High == 0) return TBoxValue::Undefined();
    return {a / b, TBoxDefined::Somewhere, false};
}

}  // namespace vantorel
