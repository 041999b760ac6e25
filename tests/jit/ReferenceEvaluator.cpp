#include "ReferenceEvaluator.h"

#include <cmath>
#include <vector>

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

// A function's result at its argument: the value, the derivative (0 on a
// fallback), and any rounding its template adds beyond the last operation,
// in error units.
struct Local {
    long double Value;
    long double Slope = 0;
    long double Extra = 0;
};

class Evaluation {
public:
    Evaluation(const double* table, const double* input) : Table(table), Input(input) {}

    ReferenceResult Run(ByteSpan postfix) {
        for (std::size_t i = 0; i < postfix.size(); ++i) {
            const Byte code = postfix[i];
            if (code == 0xFF) {
                const int index = postfix[i + 2] << 8 | postfix[i + 3];
                Push(postfix[i + 1] == 1 ? Input[index - 1] : Table[index]);
                i += 3;
            } else if (code == '1') {
                Push(1.0L);
            } else if (code == 'p') {
                Push(kPi);
            } else if (code == '+' || code == '-' || code == '*' || code == '/') {
                const ReferenceValue b = Pop();
                const ReferenceValue a = Pop();
                Keep(Binary(code, a, b));
            } else {
                const ReferenceValue a = Pop();
                Current = code;
                Keep(Compose(Function(code, a), a));
            }
        }
        Outcome.Result = Stack.back();
        return Outcome;
    }

private:
    void Push(long double value) { Keep({value, std::fabs(value)}); }

    ReferenceValue Pop() {
        const ReferenceValue top = Stack.back();
        Stack.pop_back();
        return top;
    }

    void Keep(const ReferenceValue& value) {
        const long double magnitude = std::fabs(value.Value);
        if (!std::isfinite(value.Value) || !std::isfinite(value.ErrorScale) ||
            magnitude > kLargestCompared || value.ErrorScale > kLargestCompared ||
            (magnitude != 0 && magnitude < kSmallestCompared))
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

    ReferenceValue Compose(const Local& local, const ReferenceValue& a) {
        const long double carried =
            local.Slope == 0 || a.ErrorScale == 0 ? 0 : std::fabs(local.Slope) * a.ErrorScale;
        return {local.Value, carried + std::fabs(local.Value) + local.Extra};
    }

    ReferenceValue Binary(Byte code, const ReferenceValue& a, const ReferenceValue& b) {
        long double value = 0;
        long double carried = 0;
        switch (code) {
        case '+':
            value = a.Value + b.Value;
            carried = a.ErrorScale + b.ErrorScale;
            break;
        case '-':
            value = a.Value - b.Value;
            carried = a.ErrorScale + b.ErrorScale;
            break;
        case '*':
            value = a.Value * b.Value;
            carried = a.ErrorScale * std::fabs(b.Value) + std::fabs(a.Value) * b.ErrorScale;
            break;
        case '/':
            Edge(b, b.Value);
            if (b.Value == 0) {
                Outcome.Fallbacks.set('/');
                return {0, 0};
            }
            value = a.Value / b.Value;
            carried = (a.ErrorScale + std::fabs(value) * b.ErrorScale) / std::fabs(b.Value);
            break;
        }
        return {value, carried + std::fabs(value)};
    }

    // Reduction as fprem does it: the remainder keeps the sign of a.
    long double Reduce(const ReferenceValue& a, long double divisor) {
        if (std::fabs(a.Value) > kLargestReducible) Outcome.OutOfRange = true;
        return std::fmod(a.Value, divisor);
    }

    // 2^(a log2 e), saturating to cell 1 or cell 3 beyond table[5].
    long double Exponential(const ReferenceValue& a) {
        const long double y = a.Value * kLog2E;
        Edge(a, std::fabs(y) - Table[5], kLog2E);
        if (std::fabs(y) > Table[5]) {
            Outcome.Fallbacks.set(Current);
            return y > 0 ? Table[1] : Table[3];
        }
        return std::exp2(y);
    }

    Local Function(Byte code, const ReferenceValue& argument) {
        const long double a = argument.Value;
        switch (code) {
        case '#':
            return {-a, -1};
        case 'A': {
            const long double r = Reduce(argument, kPi + kPi);
            return {std::cos(r), -std::sin(r)};
        }
        case 'B': {
            const long double r = Reduce(argument, kPi + kPi);
            return {std::sin(r), std::cos(r)};
        }
        case 'C': {
            const long double e = Exponential(argument);
            return {e, e};
        }
        case 'D':
            return {a * a, 2 * a};
        case 'E':
            Edge(argument, a);
            if (a <= 0) return Fallback(0);
            return {std::sqrt(a), 0.5L / std::sqrt(a)};
        case 'F':
            Edge(argument, a);
            if (a <= 0) return Fallback(-Table[5]);
            return {std::log(a), 1 / a, 1};
        case 'G': {
            const long double r = Reduce(argument, kPi);
            Edge(argument, std::fabs(r) - kPi / 2);
            const long double t = std::tan(r);
            return {t, 1 + t * t};
        }
        case 'H': {
            const long double e = Exponential(argument);
            return {(e - 1 / e) / 2, (e + 1 / e) / 2, e + 1 / e};
        }
        case 'I': {
            const long double e = Exponential(argument);
            return {(e + 1 / e) / 2, (e - 1 / e) / 2, e + 1 / e};
        }
        case 'J': {
            const long double e = Exponential(argument);
            const long double t = (e * e - 1) / (e * e + 1);
            return {t, 1 - t * t, 1};
        }
        case 'K':
            Edge(argument, std::fabs(a) - 1);
            if (std::fabs(a) > 1) return Fallback(a > 0 ? kPi / 2 : -kPi / 2);
            return {std::atan2(a, std::sqrt(1 - a * a)), 1 / std::sqrt(1 - a * a), 1};
        case 'L':
            Edge(argument, std::fabs(a) - 1);
            if (std::fabs(a) > 1) return Fallback(a > 0 ? 0 : kPi);
            return {std::atan2(std::sqrt(1 - a * a), a), -1 / std::sqrt(1 - a * a), 1};
        case 'M':
            return {std::atan(a), 1 / (1 + a * a)};
        case 'N':
            return {std::fabs(a), a < 0 ? -1.0L : 1.0L};
        case 'O': {
            const long double r = Reduce(argument, kPi);
            Edge(argument, r);
            Edge(argument, std::fabs(r) - kPi);
            if (r == 0) return Fallback(0);
            const long double c = std::cos(r) / std::sin(r);
            return {c, -(1 + c * c)};
        }
        case 'P':
            Edge(argument, a - 1);
            if (a < 1) return Fallback(0);
            return {std::log(a + std::sqrt(a * a - 1)), 1 / std::sqrt(a * a - 1), 1};
        case 'Q':
            Edge(argument, std::fabs(a) - 1);
            if (std::fabs(a) >= 1) return Fallback(a >= 0 ? Table[5] : Table[0]);
            return {std::log((1 + a) / (1 - a)) / 2, 1 / (1 - a * a), 1};
        default: {  // 'R'
            const long double magnitude = std::log(std::fabs(a) + std::sqrt(a * a + 1));
            return {a < 0 ? -magnitude : magnitude, 1 / std::sqrt(a * a + 1), 1};
        }
        }
    }

    const double* Table;
    const double* Input;
    std::vector<ReferenceValue> Stack;
    ReferenceResult Outcome;
    Byte Current = 0;
};

}  // namespace

ReferenceResult EvaluateReference(ByteSpan postfix, const double* table, const double* input) {
    return Evaluation(table, input).Run(postfix);
}

}  // namespace vantorel::testing
