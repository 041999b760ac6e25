#include "ReferenceEvaluator.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "formula/ConstTableLayout.h"
#include "formula/Functions.h"
#include "formula/Operations.h"
#include "formula/PostfixReader.h"
#include "formula/Tokens.h"

namespace vantorel::testing {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;  // fldpi
constexpr long double kLog2E = 1.442695040888963407359924681001892137L;  // fldl2e
constexpr long double kUnit = 0x1p-53L;
// How many error units away from an edge an argument must lie to be trusted.
constexpr long double kEdgeUnits = 64;
// fprem reduces completely only while the quotient has fewer than 64 bits.
constexpr long double kLargestReducible = 0x1p60L;
// Spilled values are doubles: beyond these magnitudes they overflow or lose
// digits, and the reference, which never spills, would disagree.
constexpr long double kLargestCompared = 1e300L;
constexpr long double kSmallestCompared = 1e-300L;
// How many error units the deviations of two factors may reach, for the
// terms where both deviate together: they matter where the reference finds
// an exact zero (a slope of 0 met by a derivative of 0) that the generated
// code, with its own roundings, misses by a product of two small errors.
constexpr long double kDeviationUnits = 16;

// The scale of the product of two deviations, in error units.
long double Joint(long double scale, long double otherScale) {
    return kDeviationUnits * scale * otherScale * kUnit;
}

// A function at its argument: the value, its first, second and third
// derivatives (all 0 on a fallback; the third only scales the error of the
// second derivative), and any rounding its template adds beyond the last
// operation to the value, the slope and the curvature, in error units.
// The slope of tanh, 1 - t^2, keeps an absolute error of its own: it is
// formed from the rounded value and vanishes with it where t rounds to 1.
struct Local {
    long double Value;
    long double Slope = 0;
    long double Curvature = 0;
    long double Third = 0;
    long double Extra = 0;
    long double SlopeExtra = 0;
    long double CurvatureExtra = 0;
};

class Evaluation {
public:
    Evaluation(const double* table, const ReferenceInput& input, ReferenceCode code)
        : Table(table), Input(input), Code(code) {}

    ReferenceResult Run(ByteSpan postfix) {
        for (PostfixReader reader(postfix); !reader.AtEnd();) {
            const PostfixToken token = reader.Next();
            if (token.IsReference()) {
                if (token.Kind == kVariableOperand)
                    PushVariable(token.Index - 1);
                else
                    Push(Table[token.Index]);
            } else if (token.Row.IsFunction()) {
                ApplyUnary(token);
            } else {
                Operate(token);
            }
        }
        Outcome.Result = Stack.back();
        return Outcome;
    }

private:
    void Operate(const PostfixToken& token) {
        switch (token.Row.OperationOf()) {
        case Operation::One: Push(1.0L); return;
        case Operation::Pi: Push(kPi); return;
        case Operation::Add:
        case Operation::Subtract:
        case Operation::Multiply:
        case Operation::Divide:
        case Operation::Min:
        case Operation::Max: {
            const ReferenceValue b = Pop();
            const ReferenceValue a = Pop();
            Keep(Binary(token.Row.OperationOf(), a, b));
            return;
        }
        case Operation::Negate: ApplyUnary(token); return;
        }
    }

    // A function of the top value, `#` among them.
    void ApplyUnary(const PostfixToken& token) {
        Current = token.Code;
        const ReferenceValue a = Pop();
        if (token.Power == PowerPart::Logarithm || token.Power == PowerPart::OddLogarithm) {
            Keep(PowerLogarithm(a, Stack.back(), token.Power == PowerPart::OddLogarithm));
            return;
        }
        const ReferenceValue result = Compose(Unary(token, a), a);
        Keep(token.Power == PowerPart::Exponential ? Scaled(result, PowerSign) : result);
    }

    void Push(long double value) { Keep({value, std::fabs(value)}); }

    void PushVariable(int element) {
        const long double seed = Input.Seed[element];
        const long double secondSeed = Input.SecondSeed[element];
        const long double value = Input.Point[element];
        Keep({value, std::fabs(value), seed, std::fabs(seed), secondSeed, std::fabs(secondSeed)});
    }

    ReferenceValue Pop() {
        const ReferenceValue top = Stack.back();
        Stack.pop_back();
        return top;
    }

    static bool Comparable(long double value, long double scale) {
        const long double magnitude = std::fabs(value);
        return std::isfinite(value) && std::isfinite(scale) && magnitude <= kLargestCompared &&
               scale <= kLargestCompared && (magnitude == 0 || magnitude >= kSmallestCompared);
    }

    // Derivative cells are doubles too: a derivative that underflows there
    // may be divided by something as tiny later on.
    void Keep(const ReferenceValue& value) {
        if (!Comparable(value.Value, value.ErrorScale) ||
            !Comparable(value.First, value.FirstErrorScale) ||
            !Comparable(value.Second, value.SecondErrorScale))
            Outcome.OutOfRange = true;
        Stack.push_back(value);
    }

    // The argument may lie on either side of an edge `distance` away from it.
    void Edge(const ReferenceValue& argument, long double distance, long double scale = 1) {
        if (argument.ErrorScale > 0 &&
            std::fabs(distance) <= kEdgeUnits * kUnit * argument.ErrorScale * scale)
            Outcome.NearEdge = true;
    }

    Local Fallback(long double value) {
        Outcome.Fallbacks.set(Current);
        return {value};
    }

    bool Derivative() const { return Code == ReferenceCode::Derivative; }

    // f(a) with f'(a) a' and f''(a) a'^2 + f'(a) a''. Each derivative's
    // error scale gathers the errors of a, a' and a'' carried through the
    // rule, plus its own rounding into a cell.
    static ReferenceValue Compose(const Local& f, const ReferenceValue& a) {
        ReferenceValue result;
        const long double carried =
            f.Slope == 0 || a.ErrorScale == 0 ? 0 : std::fabs(f.Slope) * a.ErrorScale;
        // Where the slope vanishes (a square at 0), the argument's error
        // still reaches the value through the curvature.
        const long double bent = f.Curvature == 0 ? 0 : std::fabs(f.Curvature) * Joint(a.ErrorScale, a.ErrorScale);
        result.Value = f.Value;
        result.ErrorScale = carried + bent + std::fabs(f.Value) + f.Extra;

        result.First = f.Slope * a.First;
        result.FirstErrorScale =
            std::fabs(f.Curvature) * (a.ErrorScale * std::fabs(a.First) + Joint(a.ErrorScale, a.FirstErrorScale)) +
            std::fabs(f.Slope) * a.FirstErrorScale + f.SlopeExtra * std::fabs(a.First) +
            std::fabs(result.First);

        result.Second = f.Curvature * a.First * a.First + f.Slope * a.Second;
        result.SecondErrorScale =
            std::fabs(f.Third) * (a.ErrorScale * a.First * a.First +
                                  2 * std::fabs(a.First) * Joint(a.ErrorScale, a.FirstErrorScale) +
                                  Joint(a.ErrorScale, Joint(a.FirstErrorScale, a.FirstErrorScale))) +
            std::fabs(f.Curvature) * (2 * std::fabs(a.First) * a.FirstErrorScale +
                                      Joint(a.FirstErrorScale, a.FirstErrorScale) +
                                      a.ErrorScale * std::fabs(a.Second)) +
            std::fabs(f.Slope) * a.SecondErrorScale + f.CurvatureExtra * a.First * a.First +
            f.SlopeExtra * std::fabs(a.Second) + std::fabs(result.Second);
        return result;
    }

    static ReferenceValue Sum(const ReferenceValue& a, const ReferenceValue& b, long double sign) {
        ReferenceValue r;
        r.Value = a.Value + sign * b.Value;
        r.ErrorScale = a.ErrorScale + b.ErrorScale + std::fabs(r.Value);
        r.First = a.First + sign * b.First;
        r.FirstErrorScale = a.FirstErrorScale + b.FirstErrorScale + std::fabs(r.First);
        r.Second = a.Second + sign * b.Second;
        r.SecondErrorScale = a.SecondErrorScale + b.SecondErrorScale + std::fabs(r.Second);
        return r;
    }

    static ReferenceValue Product(const ReferenceValue& a, const ReferenceValue& b) {
        ReferenceValue r;
        r.Value = a.Value * b.Value;
        r.ErrorScale = a.ErrorScale * std::fabs(b.Value) + std::fabs(a.Value) * b.ErrorScale +
                       std::fabs(r.Value);
        r.First = a.First * b.Value + a.Value * b.First;
        r.FirstErrorScale = a.FirstErrorScale * std::fabs(b.Value) +
                            std::fabs(a.First) * b.ErrorScale + a.ErrorScale * std::fabs(b.First) +
                            std::fabs(a.Value) * b.FirstErrorScale + Joint(a.FirstErrorScale, b.ErrorScale) +
                            Joint(a.ErrorScale, b.FirstErrorScale) + std::fabs(r.First);
        r.Second = a.Second * b.Value + 2 * a.First * b.First + a.Value * b.Second;
        r.SecondErrorScale =
            a.SecondErrorScale * std::fabs(b.Value) + std::fabs(a.Second) * b.ErrorScale +
            2 * (a.FirstErrorScale * std::fabs(b.First) + std::fabs(a.First) * b.FirstErrorScale +
                 Joint(a.FirstErrorScale, b.FirstErrorScale)) +
            a.ErrorScale * std::fabs(b.Second) + std::fabs(a.Value) * b.SecondErrorScale +
            std::fabs(r.Second);
        return r;
    }

    // q = a/b, q' = (a' - q b')/b, q'' = (a'' - 2 q' b' - q b'')/b; all 0
    // when b is exactly 0.
    ReferenceValue Quotient(const ReferenceValue& a, const ReferenceValue& b) {
        Edge(b, b.Value);
        if (b.Value == 0) {
            Outcome.Fallbacks.set('/');
            return {};
        }
        const long double divisor = std::fabs(b.Value);
        ReferenceValue q;
        q.Value = a.Value / b.Value;
        q.ErrorScale = (a.ErrorScale + std::fabs(q.Value) * b.ErrorScale) / divisor + std::fabs(q.Value);
        q.First = (a.First - q.Value * b.First) / b.Value;
        q.FirstErrorScale = (a.FirstErrorScale + q.ErrorScale * std::fabs(b.First) +
                             std::fabs(q.Value) * b.FirstErrorScale + std::fabs(q.First) * b.ErrorScale) /
                                divisor +
                            std::fabs(q.First);
        q.Second = (a.Second - 2 * q.First * b.First - q.Value * b.Second) / b.Value;
        q.SecondErrorScale =
            (a.SecondErrorScale +
             2 * (q.FirstErrorScale * std::fabs(b.First) + std::fabs(q.First) * b.FirstErrorScale) +
             q.ErrorScale * std::fabs(b.Second) + std::fabs(q.Value) * b.SecondErrorScale +
             std::fabs(q.Second) * b.ErrorScale) /
                divisor +
            std::fabs(q.Second);
        return q;
    }

    // min or max: the operand the value takes, with its derivatives and
    // their errors. Where a and b lie within their errors of each other the
    // generated code may take the other one.
    ReferenceValue Choice(bool takesB, const ReferenceValue& a, const ReferenceValue& b) {
        if (std::fabs(a.Value - b.Value) <= kEdgeUnits * kUnit * (a.ErrorScale + b.ErrorScale))
            Outcome.NearEdge = true;
        return takesB ? b : a;
    }

    ReferenceValue Binary(Operation operation, const ReferenceValue& a, const ReferenceValue& b) {
        switch (operation) {
        case Operation::Add: return Sum(a, b, 1);
        case Operation::Subtract: return Sum(a, b, -1);
        case Operation::Multiply: return Product(a, b);
        case Operation::Divide: return Quotient(a, b);
        case Operation::Min: return Choice(b.Value < a.Value, a, b);
        case Operation::Max: return Choice(b.Value > a.Value, a, b);
        case Operation::One:
        case Operation::Pi:
        case Operation::Negate: break;
        }
        // The reader gives only binary operators two operands.
        __builtin_unreachable();
    }

    // A power a^b, coded as b, a, ln, *, exp: ln |a|, its sign going to the
    // exponential. It is 1 for a > 0, for a < 0 and b whole 1 or -1 as b is
    // even or odd, and 0 where a = 0 or a < 0 and b has a fraction. An odd
    // power's sign is that of a, whatever b.
    ReferenceValue PowerLogarithm(const ReferenceValue& a, const ReferenceValue& b, bool odd) {
        Edge(a, a.Value);
        const long double whole = std::nearbyint(b.Value);
        if (a.Value < 0 && whole != b.Value && !odd) Edge(b, b.Value - whole);
        if (a.Value > 0 || std::isnan(a.Value))
            PowerSign = 1;
        else if (a.Value == 0)
            PowerSign = 0;
        else if (odd)
            PowerSign = -1;
        else if (whole != b.Value)
            PowerSign = 0;
        else
            PowerSign = std::fmod(whole, 2.0L) == 0 ? 1 : -1;
        const ReferenceValue magnitude = Compose(Apply(Function::Abs, a), a);
        return Compose(Apply(Function::Ln, magnitude), magnitude);
    }

    static ReferenceValue Scaled(ReferenceValue value, long double sign) {
        value.Value *= sign;
        value.First *= sign;
        value.Second *= sign;
        if (sign == 0) value.ErrorScale = value.FirstErrorScale = value.SecondErrorScale = 0;
        return value;
    }

    // Reduction as fprem does it: the remainder keeps the sign of a. Beyond
    // the turn limit the function falls back on 0: nullopt.
    std::optional<long double> Reduce(const ReferenceValue& a, long double divisor) {
        Edge(a, std::fabs(a.Value) - kTurnLimit);
        if (std::fabs(a.Value) >= kTurnLimit) return std::nullopt;
        if (std::fabs(a.Value) > kLargestReducible) Outcome.OutOfRange = true;
        return std::fmod(a.Value, divisor);
    }

    // 2^(a log2 e), saturating to the huge or the tiny guard beyond the
    // limit. The saturated value is a fallback of the value, not of the
    // derivatives, which go on using it.
    long double Exponential(const ReferenceValue& a) {
        const long double y = a.Value * kLog2E;
        Edge(a, std::fabs(y) - Table[kLimitCell], kLog2E);
        if (std::fabs(y) > Table[kLimitCell]) {
            Outcome.Fallbacks.set(Current);
            return y > 0 ? Table[kHugeCell] : Table[kTinyCell];
        }
        return std::exp2(y);
    }

    // `#` or a function at its argument.
    Local Unary(const PostfixToken& token, const ReferenceValue& argument) {
        if (!token.Row.IsFunction()) return {.Value = -argument.Value, .Slope = -1};
        return Apply(token.Row.FunctionOf(), argument);
    }

    Local Apply(Function function, const ReferenceValue& argument) {
        const long double a = argument.Value;
        switch (function) {
        case Function::Cos: {
            const std::optional<long double> reduced = Reduce(argument, kPi + kPi);
            if (!reduced) return Fallback(0);
            const long double r = *reduced;
            const long double c = std::cos(r), s = std::sin(r);
            return {.Value = c, .Slope = -s, .Curvature = -c, .Third = s};
        }
        case Function::Sin: {
            const std::optional<long double> reduced = Reduce(argument, kPi + kPi);
            if (!reduced) return Fallback(0);
            const long double r = *reduced;
            const long double c = std::cos(r), s = std::sin(r);
            return {.Value = s, .Slope = c, .Curvature = -s, .Third = -c};
        }
        case Function::Exp: {
            const long double e = Exponential(argument);
            return {.Value = e, .Slope = e, .Curvature = e, .Third = e};
        }
        case Function::Sqr:
            return {.Value = a * a, .Slope = 2 * a, .Curvature = 2};
        case Function::Sqrt: {
            Edge(argument, a);
            if (a <= 0) return Fallback(0);
            const long double root = std::sqrt(a);
            return {.Value = root,
                    .Slope = 0.5L / root,
                    .Curvature = -0.25L / (a * root),
                    .Third = 0.375L / (a * a * root)};
        }
        case Function::Ln:
            Edge(argument, a);
            if (a <= 0) return Fallback(-Table[kLimitCell]);
            return {.Value = std::log(a),
                    .Slope = 1 / a,
                    .Curvature = -1 / (a * a),
                    .Third = 2 / (a * a * a),
                    .Extra = 1};
        case Function::Tan: {
            const std::optional<long double> reduced = Reduce(argument, kPi);
            if (!reduced) return Fallback(0);
            const long double r = *reduced;
            Edge(argument, std::fabs(r) - kPi / 2);
            const long double t = std::tan(r);
            const long double slope = 1 + t * t;
            return {.Value = t,
                    .Slope = slope,
                    .Curvature = 2 * t * slope,
                    .Third = slope * (2 + 6 * t * t)};
        }
        case Function::Sinh: {
            const long double e = Exponential(argument);
            const long double sinh = (e - 1 / e) / 2, cosh = (e + 1 / e) / 2;
            return {.Value = sinh, .Slope = cosh, .Curvature = sinh, .Third = cosh, .Extra = e + 1 / e,
                    .CurvatureExtra = e + 1 / e};
        }
        case Function::Cosh: {
            const long double e = Exponential(argument);
            const long double sinh = (e - 1 / e) / 2, cosh = (e + 1 / e) / 2;
            return {.Value = cosh, .Slope = sinh, .Curvature = cosh, .Third = sinh, .Extra = e + 1 / e,
                    .SlopeExtra = e + 1 / e};
        }
        case Function::Tanh: {
            const long double e = Exponential(argument);
            const long double t = (e * e - 1) / (e * e + 1);
            const long double slope = 1 - t * t;
            return {.Value = t,
                    .Slope = slope,
                    .Curvature = -2 * t * slope,
                    .Third = slope * (6 * t * t - 2),
                    .Extra = 1,
                    .SlopeExtra = 1,
                    .CurvatureExtra = 1};
        }
        case Function::Arcsin: {
            Edge(argument, std::fabs(a) - 1);
            if (std::fabs(a) > 1 || (Derivative() && std::fabs(a) == 1))
                return Fallback(a > 0 ? kPi / 2 : -kPi / 2);
            const long double inner = 1 - a * a, root = std::sqrt(inner);
            return {.Value = std::atan2(a, root),
                    .Slope = 1 / root,
                    .Curvature = a / (inner * root),
                    .Third = (1 + 2 * a * a) / (inner * inner * root),
                    .Extra = 1};
        }
        case Function::Arccos: {
            Edge(argument, std::fabs(a) - 1);
            if (std::fabs(a) > 1 || (Derivative() && std::fabs(a) == 1)) return Fallback(a > 0 ? 0 : kPi);
            const long double inner = 1 - a * a, root = std::sqrt(inner);
            return {.Value = std::atan2(root, a),
                    .Slope = -1 / root,
                    .Curvature = -a / (inner * root),
                    .Third = -(1 + 2 * a * a) / (inner * inner * root),
                    .Extra = 1};
        }
        case Function::Arctan: {
            const long double inner = 1 + a * a;
            return {.Value = std::atan(a),
                    .Slope = 1 / inner,
                    .Curvature = -2 * a / (inner * inner),
                    .Third = (6 * a * a - 2) / (inner * inner * inner)};
        }
        case Function::Abs:
            Edge(argument, a);  // the sign of the slope
            return {.Value = std::fabs(a), .Slope = a < 0 ? -1.0L : 1.0L};
        case Function::Cot: {
            const std::optional<long double> reduced = Reduce(argument, kPi);
            if (!reduced) return Fallback(0);
            const long double r = *reduced;
            Edge(argument, r);
            Edge(argument, std::fabs(r) - kPi);
            if (r == 0) return Fallback(0);
            const long double c = std::cos(r) / std::sin(r);
            const long double slope = -(1 + c * c);
            return {.Value = c,
                    .Slope = slope,
                    .Curvature = -2 * c * slope,
                    .Third = slope * (2 + 6 * c * c)};
        }
        case Function::Arccosh: {
            Edge(argument, a - 1);
            if (a < 1 || (Derivative() && a == 1)) return Fallback(0);
            const long double inner = a * a - 1, root = std::sqrt(inner);
            return {.Value = std::log(a + root),
                    .Slope = 1 / root,
                    .Curvature = -a / (inner * root),
                    .Third = (2 * a * a + 1) / (inner * inner * root),
                    .Extra = 1};
        }
        case Function::Arctanh: {
            Edge(argument, std::fabs(a) - 1);
            if (std::fabs(a) >= 1) {
                if (Derivative()) return Fallback(a >= 0 ? Table[kHugeCell] : Table[kMinusHugeCell]);
                return Fallback(a >= 0 ? Table[kLimitCell] : Table[kMinusLimitCell]);
            }
            const long double inner = 1 - a * a;
            return {.Value = std::log((1 + a) / (1 - a)) / 2,
                    .Slope = 1 / inner,
                    .Curvature = 2 * a / (inner * inner),
                    .Third = (2 + 6 * a * a) / (inner * inner * inner),
                    .Extra = 1};
        }
        case Function::Arcsinh: {
            const long double inner = a * a + 1, root = std::sqrt(inner);
            const Local derivatives = {.Value = 0,
                                       .Slope = 1 / root,
                                       .Curvature = -a / (inner * root),
                                       .Third = (2 * a * a - 1) / (inner * inner * root)};
            if (Derivative()) {
                // The derivative codes take ln(a + sqrt(a^2 + 1)) without the
                // value code's sign test: for negative a the sum cancels, and
                // its roundings, 2^-64 of a^2 + 1 and of the root, grow by 2|a|.
                Local local = derivatives;
                local.Value = std::log(a + root);
                local.Extra = 1 + a * a / 512;
                return local;
            }
            const long double magnitude = std::log(std::fabs(a) + root);
            Local local = derivatives;
            local.Value = a < 0 ? -magnitude : magnitude;
            local.Extra = 1;
            return local;
        }
        case Function::Cbrt: {
            // At 0 the slope is infinite: the derivatives fall back on 0.
            Edge(argument, a);
            if (a == 0 || std::isnan(a)) return {.Value = a};
            // The root is 2^(log2 |a| / 3), the derivatives come from it.
            const long double f = std::cbrt(a), square = f * f;
            const long double slope = 1 / (3 * square);
            const long double curvature = -2 / (9 * square * square * f);
            return {.Value = f,
                    .Slope = slope,
                    .Curvature = curvature,
                    .Third = 10 / (27 * square * square * square * square),
                    .Extra = 1,
                    .SlopeExtra = 2 * std::fabs(slope),
                    .CurvatureExtra = 4 * std::fabs(curvature)};
        }
        }
        // Every function returns above; an enum takes no other value here.
        __builtin_unreachable();
    }

    const double* Table;
    const ReferenceInput& Input;
    ReferenceCode Code;
    std::vector<ReferenceValue> Stack;
    ReferenceResult Outcome;
    Byte Current = 0;
    // The sign of the power whose logarithm was met last.
    long double PowerSign = 1;
};

}  // namespace

ReferenceResult EvaluateReference(ByteSpan postfix, const double* table, const ReferenceInput& input,
                                  ReferenceCode code) {
    return Evaluation(table, input, code).Run(postfix);
}

}  // namespace vantorel::testing
