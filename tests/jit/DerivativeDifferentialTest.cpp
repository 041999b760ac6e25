#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cmath>
#include <sstream>

#include "CompiledFormula.h"
#include "CoverageCheck.h"
#include "EvaluatorHarness.h"
#include "PostfixBuilder.h"
#include "RandomPostfix.h"
#include "ReferenceCheck.h"
#include "ReferenceEvaluator.h"
#include "X87State.h"

namespace vantorel::testing {
namespace {

// Agreement required, in units of 2^-53 times the reference's error scale:
// values as in the value code's test; derivatives with more room, since
// their error scales follow the errors of values and cells to first order
// (with a few joint terms) and the templates round in more places.
constexpr long double kValueUnits = 4;
constexpr long double kDerivativeUnits = 256;

constexpr int kPointsPerFormula = 2;

bool Trusted(const ReferenceResult& reference) { return !reference.NearEdge && !reference.OutOfRange; }

// The derivative references at a point: along x, along y, along (1, 1).
struct DirectionalReferences {
    ReferenceResult AlongX, AlongY, AlongDiagonal;
};

DirectionalReferences EvaluateDirections(ByteSpan postfix, const double* table,
                                         const std::array<double, 2>& p) {
    const auto along = [&](double sx, double sy) {
        return EvaluateReference(postfix, table, {{p[0], p[1]}, {sx, sy}}, ReferenceCode::Derivative);
    };
    return {along(1, 0), along(0, 1), along(1, 1)};
}

std::string Describe(const TEvaluatorBytes_64& evaluator, const std::array<double, 2>& p) {
    std::ostringstream text;
    text.precision(17);
    text << "code " << Hex(evaluator.PostfixCode) << " at x = " << p[0] << ", y = " << p[1]
         << ", cells 6.." << evaluator.DerivBase << ":";
    for (std::int32_t cell = kFirstParameterCell; cell <= evaluator.DerivBase; ++cell) text << " " << evaluator.ConstTable[cell];
    return text.str();
}

void ExpectClose(double got, long double expected, long double scale, long double units,
                 const char* what, const std::string& where) {
    EXPECT_TRUE(AgreesWithReference(got, expected, scale, units))
        << where << ": " << what << " " << got << ", reference " << static_cast<double>(expected)
        << " (scale " << static_cast<double>(scale) << ")";
}

// Central differences of the value code along one axis at steps h, h/2 and
// h/4. Where the function is smooth at that scale the truncation error falls
// fourfold with each halving, so the gaps between them show it and bound the
// error of the finest; the value code's own error, amplified by 1/step, adds
// to it. A function whose slope changes noticeably across the widest
// stencil (by the reference's slopes there; a flat one says nothing of its
// neighbourhood) or that shows no such convergence is not judged: it may vary
// faster than the steps resolve, or have a kink between them.
struct FiniteDifference {
    bool Judged = false;
    long double Finest = 0, Gap = 0, Roundoff = 0;
};

FiniteDifference Differentiate(TEvaluatorBytes_64& evaluator, const std::array<double, 2>& p, int axis,
                               const ReferenceValue& alongAxis) {
    const double h = 0x1p-16 * std::max(1.0, std::fabs(p[axis]));
    for (const double step : {-h, h}) {
        std::array<double, 2> q = p;
        q[axis] += step;
        const double seed[2] = {axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0};
        const ReferenceResult there = EvaluateReference(evaluator.PostfixCode, evaluator.ConstTable.data(),
                                                        {{q[0], q[1]}, {seed[0], seed[1]}},
                                                        ReferenceCode::Derivative);
        if (!(std::fabs(there.Result.First - alongAxis.First) < 1e-3L * std::fabs(alongAxis.First)))
            return {};
    }
    bool smooth = true;  // no stencil point near an edge, out of range or on a fallback
    long double largestScale = 0;
    const auto difference = [&](double step) {
        std::array<double, 2> below = p, above = p;
        below[axis] -= step;
        above[axis] += step;
        for (const auto& q : {below, above}) {
            const ReferenceResult reference =
                EvaluateReference(evaluator.PostfixCode, evaluator.ConstTable.data(), {{q[0], q[1]}});
            smooth = smooth && Trusted(reference) && reference.Fallbacks.none();
            largestScale = std::max(largestScale, reference.Result.ErrorScale);
        }
        return (static_cast<long double>(evaluator.Value(above)) - evaluator.Value(below)) /
               (static_cast<long double>(above[axis]) - below[axis]);
    };
    const long double coarse = difference(h), middle = difference(h / 2), fine = difference(h / 4);
    FiniteDifference result;
    result.Roundoff = 2 * kValueUnits * 0x1p-53L * largestScale / (h / 4);
    const long double coarseGap = std::fabs(coarse - middle);
    result.Gap = std::fabs(middle - fine);
    result.Judged = smooth && result.Gap <= coarseGap / 2 + result.Roundoff;
    result.Finest = fine;
    return result;
}

// Whether the code has a kink, where finite differences say nothing: abs,
// min and max.
bool HasKinks(ByteSpan postfix) {
    return std::any_of(postfix.begin(), postfix.end(), [](Byte code) {
        return code == CodeOf(Function::Abs) || code == CodeOf(Operation::Min) || code == CodeOf(Operation::Max);
    });
}

// Finite differences judge a formula without kinks only: among the codes
// with min and max, a third of whose binary operators are kinks, about one
// in twelve.
int DifferencedShare(BinaryTokens binary) { return binary == BinaryTokens::Arithmetic ? 4 : 16; }

void ExpectAgreementOverRandomFormulas(std::uint64_t seed, BinaryTokens binary) {
    RandomPostfix random(seed, binary);
    const int formulas = DifferentialFormulaCount();
    int evaluated = 0, compared = 0, comparedWithSpills = 0, differenced = 0;
    std::bitset<256> tokensCompared, fallbacksCompared;
    TFunctionParserBytes_64 parser;
    TEvaluatorBytes_64 evaluator;
    for (int n = 0; n < formulas; ++n) {
        SetParserResult(parser, random.Code(n % 2 == 0 ? 40 : 2 + n % 20), random.Table());
        evaluator.LoadFromParser(parser);
        const ByteSpan postfix = evaluator.PostfixCode;
        const double* table = evaluator.ConstTable.data();
        const bool hasKinks = HasKinks(postfix);
        for (int k = 0; k < kPointsPerFormula; ++k) {
            const std::vector<double> drawn = random.Point();
            const std::array<double, 2> p = {drawn[0], drawn[1]};
            const EvaluatorOutput out = EvaluateAll(evaluator, p);
            const ReferenceResult value = EvaluateReference(postfix, table, {{p[0], p[1]}});
            const DirectionalReferences d = EvaluateDirections(postfix, table, p);
            ++evaluated;
            if (!Trusted(value) || !Trusted(d.AlongX) || !Trusted(d.AlongY) || !Trusted(d.AlongDiagonal))
                continue;
            ++compared;
            const std::string where = Describe(evaluator, p);
            const ReferenceValue &x = d.AlongX.Result, &y = d.AlongY.Result, &xy = d.AlongDiagonal.Result;
            ExpectClose(out.Value, value.Result.Value, value.Result.ErrorScale, kValueUnits, "value", where);
            ExpectClose(out.SecondOrderValue, x.Value, x.ErrorScale, kValueUnits, "second-order value", where);
            for (const auto& gradient : {out.Gradient, out.SecondOrderGradient}) {
                ExpectClose(gradient[0], x.First, x.FirstErrorScale, kDerivativeUnits, "fx", where);
                ExpectClose(gradient[1], y.First, y.FirstErrorScale, kDerivativeUnits, "fy", where);
            }
            ExpectClose(out.Hessian[0], x.Second, x.SecondErrorScale, kDerivativeUnits, "fxx", where);
            ExpectClose(out.Hessian[3], y.Second, y.SecondErrorScale, kDerivativeUnits, "fyy", where);
            ExpectClose(out.Hessian[1], (xy.Second - x.Second - y.Second) / 2,
                        (xy.SecondErrorScale + x.SecondErrorScale + y.SecondErrorScale) / 2,
                        kDerivativeUnits, "fxy", where);
            EXPECT_EQ(out.Hessian[2], out.Hessian[1]);
            if (::testing::Test::HasFailure()) return;
            for (const Byte code : postfix) tokensCompared.set(code);
            fallbacksCompared |= d.AlongX.Fallbacks | d.AlongY.Fallbacks;
            if (PostfixDepth(postfix) > 9) ++comparedWithSpills;

            // Finite differences of the value code judge the derivative codes
            // only where both compute the same function: not across kinks or
            // fallbacks, nor where the derivative codes' arcsinh of a negative
            // argument has lost digits the value code keeps.
            const bool sameFunction =
                AgreesWithReference(static_cast<double>(x.Value), value.Result.Value,
                                    value.Result.ErrorScale, kValueUnits);
            if (hasKinks || !sameFunction || d.AlongX.Fallbacks.any() || d.AlongY.Fallbacks.any())
                continue;
            for (int axis = 0; axis < 2; ++axis) {
                const FiniteDifference fd = Differentiate(evaluator, p, axis, axis == 0 ? x : y);
                if (!fd.Judged) continue;
                ++differenced;
                EXPECT_LE(std::fabs(out.Gradient[axis] - fd.Finest),
                          fd.Gap + 2 * fd.Roundoff + 1e-12L * std::fabs(out.Gradient[axis]))
                    << where << ": gradient[" << axis << "] " << out.Gradient[axis]
                    << ", central difference " << static_cast<double>(fd.Finest);
            }
            EXPECT_TRUE(X87StackIsEmpty());
        }
    }
    EXPECT_GE(compared, evaluated / 2);
    EXPECT_GE(comparedWithSpills, compared / 20);
    EXPECT_GE(differenced, compared / DifferencedShare(binary));
    ExpectEveryTokenCompared(tokensCompared, fallbacksCompared);
    if (binary == BinaryTokens::WithMinAndMax) ExpectBinaryFunctionsCompared(tokensCompared);
}

TEST(DerivativeDifferential, EvaluatorAgreesWithTheReferenceAndFiniteDifferences) {
    ExpectAgreementOverRandomFormulas(0xD1FF2D, BinaryTokens::Arithmetic);
}

TEST(DerivativeDifferential, MinAndMaxAgreeWithTheReferenceAndFiniteDifferences) {
    ExpectAgreementOverRandomFormulas(0x313A2D, BinaryTokens::WithMinAndMax);
}

}  // namespace
}  // namespace vantorel::testing
