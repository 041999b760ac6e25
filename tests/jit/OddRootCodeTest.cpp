#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CompiledFormula.h"
#include "DerivativeFormula.h"
#include "EvaluatorHarness.h"
#include "PostfixBuilder.h"
#include "RandomPostfix.h"
#include "ReferenceCheck.h"
#include "ReferenceEvaluator.h"
#include "common/Error.h"
#include "formula/Tokens.h"

namespace vantorel::testing {
namespace {

// The body of a code: what lies between table base and epilogue.
std::string Body(const ByteArray& bytes) { return Hex(ByteSpan(bytes).subspan(24, bytes.size() - 34)); }

// The cube root of a != 0 with the flags of 0 against a: |a|, log2 |a| / 3,
// its power of two, negated unless the flags said a > 0.
const std::string kSignedCubeRoot =
    "D9 E1 D9 E8 D9 C9 D9 F1"                          // fabs; fld1; fxch; fyl2x
    " D9 E8 D8 C0 D9 E8 DE C1 DE F9"                   // fld1; fadd st,st; fld1; faddp; fdivp: / 3
    " D9 C0 D9 FC D9 C9 D8 E1 D9 F0 D9 E8 DE C1 D9 FD DD D9"  // 2^y
    " 72 02 D9 E0";                                    // jb positive; fchs
// f'(a) = 1/(3 f^2) above f.
const std::string kCubeRootSlope = "D9 C0 D8 C8 D9 C0 D8 C0 DE C1 D9 E8 DE F1";

// One operand: DerivBase = 12 and Deriv2Base = 13, so position 1 owns cells
// 13 (68) and 14 (70).
TEST(CubeRootCodeBytes, EachCodeKindTakesTheRootAndKeepsZeroAsItIs) {
    const ByteArray postfix = Join({kX, Tokens("T")});
    const CompiledFormula value(postfix, MakeTable());
    EXPECT_EQ(Body(value.Bytes()),
              "DD 02 D9 EE DF F1 74 28 "  // x; fldz; fcomip; je done
                  + kSignedCubeRoot);
    const DerivativeFormula derivatives(postfix, MakeTable());
    ASSERT_EQ(derivatives.DerivBase, 12);
    ASSERT_EQ(derivatives.Deriv2Base, 13);
    EXPECT_EQ(Body(derivatives.FirstOrderBytes()),
              "DD 42 10 DD 98 68 00 00 00 DD 02"                  // seed, x
              " D9 EE DF F1 75 0A D9 EE DD 98 68 00 00 00 EB 44 "  // jne root; a' := 0; jmp done
                  + kSignedCubeRoot + " " + kCubeRootSlope +
                  " DD 80 68 00 00 00 DE C9 DD 98 68 00 00 00");  // times a', to the cell
    EXPECT_EQ(Body(derivatives.SecondOrderBytes()),
              "DD 42 10 DD 98 68 00 00 00 DD 42 20 DD 98 70 00 00 00 DD 02"
              " D9 EE DF F1 75 10 D9 EE DD 90 68 00 00 00 DD 98 70 00 00 00 EB 5C "  // both cells 0
                  + kSignedCubeRoot + " " + kCubeRootSlope +
                  " DD 80 68 00 00 00 D8 C9 DD 90 68 00 00 00"     // u = g a' to the first cell
                  " D8 C8 D8 C0 D8 F2 D9 C9"                       // 2 u^2 / f beneath g
                  " DD 80 70 00 00 00 DE C9 DE E1 DD 98 70 00 00 00");  // g a'' - 2 u^2 / f
}

// The sign runs of a power: the general one (1, -1 as the whole exponent is
// even or odd, 0) and the odd power's (the sign of a), both to slot 2.
const std::string kPowerSign =
    "D9 EE DF F1 72 2C 74 26 D9 C1 D9 C0 D9 FC DF F1 75 1A D9 E8 D9 E0 D9 C9 D9 FD DD D9"
    " D9 C0 D9 FC DF F1 DD D8 74 0C D9 E8 D9 E0 EB 08 DD D8 D9 EE EB 02 D9 E8 DD 5D F0";
const std::string kOddPowerSign =
    "D9 EE DF F1 72 0C 74 06"  // fldz; fcomip; jb positive; je zero
    " D9 E8 D9 E0 EB 06"       // -1; jmp store
    " D9 EE EB 02"             // zero: fldz; jmp store
    " D9 E8 DD 5D F0";         // positive: fld1; store: fstp qword [rbp-16]

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return "no " + from + " in " + text;
    return text.replace(at, from.size(), to);
}

// y, x, ~, *, exp is the power x^y as y, x, ln, *, exp codes it but for the
// run that gives it its sign, in every code kind.
TEST(OddPowerCodeBytes, DifferFromThePowerInTheSignAlone) {
    const ByteArray power = Join({kY, kX, Tokens("F*C")});
    const ByteArray oddPower = Join({kY, kX, ByteArray{kOddPowerLogarithmToken}, Tokens("*C")});
    const CompiledFormula powerValue(power, MakeTable());
    const CompiledFormula oddValue(oddPower, MakeTable());
    EXPECT_EQ(Body(oddValue.Bytes()), Replaced(Body(powerValue.Bytes()), kPowerSign, kOddPowerSign));
    const DerivativeFormula powerCodes(power, MakeTable());
    const DerivativeFormula oddCodes(oddPower, MakeTable());
    EXPECT_EQ(Body(oddCodes.FirstOrderBytes()), Replaced(Body(powerCodes.FirstOrderBytes()), kPowerSign, kOddPowerSign));
    EXPECT_EQ(Body(oddCodes.SecondOrderBytes()),
              Replaced(Body(powerCodes.SecondOrderBytes()), kPowerSign, kOddPowerSign));
}

// y, then x * 1 * ... with eight 1s pushed before their products, as the
// deep power's test has it: y is spilled when the odd power's logarithm
// comes, and its sign, which reads x alone, needs it back no sooner than
// the product. x^y, odd, at (-8, 1/3): -2, the gradient (y |x|^(y-1),
// x^y ln|x|) and the Hessian of the real branch -|x|^y.
TEST(OddPowerCodeValues, ASpilledExponentIsReloadedByTheProduct) {
    ByteArray postfix = Join({kY, kX});
    for (int i = 0; i < 8; ++i) postfix = Join({postfix, Tokens("1")});
    postfix.insert(postfix.end(), 8, '*');
    postfix = Join({postfix, ByteArray{kOddPowerLogarithmToken}, Tokens("*C")});
    TFunctionParserBytes_64 parser;
    SetParserResult(parser, postfix, MakeTable());
    TEvaluatorBytes_64 evaluator;
    evaluator.LoadFromParser(parser);
    const double ln8 = std::log(8.0);
    const EvaluatorOutput output = EvaluateAll(evaluator, {-8, 1.0 / 3});
    EXPECT_NEAR(output.Value, -2, 1e-15);
    EXPECT_NEAR(output.SecondOrderValue, -2, 1e-15);
    EXPECT_NEAR(output.Gradient[0], 1.0 / 12, 1e-15);
    EXPECT_NEAR(output.Gradient[1], -2 * ln8, 1e-14);
    EXPECT_NEAR(output.Hessian[0], 2.0 / 9 / 32, 1e-15);
    EXPECT_NEAR(output.Hessian[1], (1 + ln8 / 3) / 4, 1e-14);
    EXPECT_NEAR(output.Hessian[3], -2 * ln8 * ln8, 1e-13);
}

TEST(OddPowerCodeBytes, TheOddPowersLogarithmIsNoTokenAlone) {
    for (const ByteArray& postfix : {Join({kY, kX, ByteArray{kOddPowerLogarithmToken}}),
                                     Join({kY, kX, ByteArray{kOddPowerLogarithmToken}, Tokens("*")})}) {
        TFunctionParserBytes_64 parser;
        SetParserResult(parser, postfix, MakeTable());
        TEvaluatorBytes_64 evaluator;
        EXPECT_THROW(evaluator.LoadFromParser(parser), Error);
    }
}

// The real root r of x, r^n, and their derivatives.
double Root(double x, double n) { return std::copysign(std::pow(std::fabs(x), 1 / n), x); }

struct RootCase {
    const char* Formula;
    double X;
    double Value, First, Second;
};

// f(x) along x: the value code's value, EvalGradient's df/dx and the
// Hessian's fxx, against closed forms. At 0 the value is 0 and, where the
// slope is infinite (or the root a pole), the derivatives fall back on 0.
TEST(OddRootValues, ValueAndDerivativesAreThoseOfTheRealRoot) {
    const double c = Root(-8, 3);        // -2
    const double f = Root(-32, 5);       // -2
    const double r = Root(-0.125, 3);    // -0.5
    const RootCase cases[] = {
        {"cbrt(x)", -8, c, 1 / (3 * c * c), -2 / (9 * std::pow(c, 5))},
        {"cbrt(x)", 8, -c, 1 / (3 * c * c), 2 / (9 * std::pow(c, 5))},
        {"cbrt(x)", -0.125, r, 1 / (3 * r * r), -2 / (9 * std::pow(r, 5))},
        {"cbrt(x)", 0, 0, 0, 0},
        {"x^(1/3)", -8, c, 1 / (3 * c * c), -2 / (9 * std::pow(c, 5))},
        {"x^(1/3)", 8, -c, 1 / (3 * c * c), 2 / (9 * std::pow(c, 5))},
        {"x^(1/3)", 0, 0, 0, 0},
        {"x^(2/3)", -8, c * c, 2 / (3 * c), -2 / (9 * std::pow(c, 4))},
        {"x^(2/3)", 8, c * c, -2 / (3 * c), -2 / (9 * std::pow(c, 4))},
        {"x^(2/3)", -0.125, r * r, 2 / (3 * r), -2 / (9 * std::pow(r, 4))},
        {"x^(2/3)", 0, 0, 0, 0},
        {"x^(-1/5)", -32, 1 / f, -1 / (5 * std::pow(f, 6)), 6 / (25 * std::pow(f, 11))},
        {"x^(-1/5)", 32, -1 / f, -1 / (5 * std::pow(f, 6)), -6 / (25 * std::pow(f, 11))},
        {"x^(-1/5)", 0, 0, 0, 0},
        {"x^(5/3)", -8, std::pow(c, 5), 5 * c * c / 3, 10 / (9 * c)},
        {"x^(5/3)", 0, 0, 0, 0},
        {"x^(-4/3)", -8, 1 / std::pow(c, 4), -4 / (3 * std::pow(c, 7)), 28 / (9 * std::pow(c, 10))},
        {"x^-(1/3)", -8, 1 / c, -1 / (3 * std::pow(c, 4)), 4 / (9 * std::pow(c, 7))},
        {"x^(2/6)", -8, c, 1 / (3 * c * c), -2 / (9 * std::pow(c, 5))},
        {"(x+1)^(1/3)-y", -9, c, 1 / (3 * c * c), -2 / (9 * std::pow(c, 5))},
    };
    for (const RootCase& k : cases) {
        TFunctionParserBytes_64 parser;
        parser.Parse(k.Formula, "xy", "pqrstuv");
        TEvaluatorBytes_64 evaluator;
        evaluator.LoadFromParser(parser);
        const EvaluatorOutput got = EvaluateAll(evaluator, {k.X, 0});
        const std::string where = std::string(k.Formula) + " at " + std::to_string(k.X);
        const auto near = [](double expected) { return 1e-14 * std::fabs(expected); };
        EXPECT_NEAR(got.Value, k.Value, near(k.Value)) << where;
        EXPECT_NEAR(got.SecondOrderValue, k.Value, near(k.Value)) << where;
        EXPECT_NEAR(got.Gradient[0], k.First, near(k.First)) << where;
        EXPECT_NEAR(got.SecondOrderGradient[0], k.First, near(k.First)) << where;
        EXPECT_NEAR(got.Hessian[0], k.Second, near(k.Second)) << where;
    }
}

// Only an odd denominator gives a negative base a real power: the square
// root and the fourth root of -8 are the general power's stand-in, 0.
TEST(OddRootValues, EvenRootsOfNegativeNumbersStayUndefined) {
    for (const char* formula : {"x^(1/2)", "x^(3/6)", "x^(1/4)", "x^0.5"}) {
        TFunctionParserBytes_64 parser;
        parser.Parse(formula, "xy", "pqrstuv");
        TEvaluatorBytes_64 evaluator;
        evaluator.LoadFromParser(parser);
        const EvaluatorOutput got = EvaluateAll(evaluator, {-8, 0});
        EXPECT_EQ(got.Value, 0) << formula;
        EXPECT_EQ(got.Gradient[0], 0) << formula;
        EXPECT_EQ(got.Hessian[0], 0) << formula;
    }
}

// Random bases to odd roots, as the parser codes them (p, q, /, base, then
// ~ * exp for an odd p, abs ln * exp for an even one): the value code and the
// derivatives of EvalSecondOrder agree with the reference evaluation, in the
// units the differential runs allow.
TEST(OddRootValues, RandomBasesAgreeWithTheReference) {
    constexpr int kFormulas = 2000;
    constexpr long double kValueUnits = 4;
    constexpr long double kDerivativeUnits = 256;
    const std::array<double, 2> kFractions[] = {{1, 3}, {2, 3}, {-1, 5}, {5, 7}, {-4, 3}, {7, 9}, {3, 5}};
    RandomPostfix random(37);
    TFunctionParserBytes_64 parser;
    TEvaluatorBytes_64 evaluator;
    int compared = 0, negativeBases = 0;
    for (int n = 0; n < kFormulas; ++n) {
        const std::array<double, 2>& fraction = kFractions[static_cast<std::size_t>(n) % std::size(kFractions)];
        const bool odd = std::fmod(fraction[0], 2) != 0;
        std::vector<double> table = random.Table();
        table[kFirstNumberCell] = fraction[0];
        table[kFirstNumberCell + 1] = fraction[1];
        const ByteArray power = odd ? ByteArray{kOddPowerLogarithmToken} : Tokens("NF");
        SetParserResult(parser,
                        Join({Number(kFirstNumberCell), Number(kFirstNumberCell + 1), Tokens("/"),
                              random.Code(2 + n % 12), power, Tokens("*C")}),
                        table);
        evaluator.LoadFromParser(parser);
        const std::vector<double> drawn = random.Point();
        const std::array<double, 2> p = {drawn[0], drawn[1]};
        const EvaluatorOutput got = EvaluateAll(evaluator, p);
        const double* cells = evaluator.ConstTable.data();
        const ReferenceResult value = EvaluateReference(evaluator.PostfixCode, cells, {{p[0], p[1]}});
        const ReferenceResult alongX =
            EvaluateReference(evaluator.PostfixCode, cells, {{p[0], p[1]}, {1, 0}}, ReferenceCode::Derivative);
        if (value.NearEdge || value.OutOfRange || alongX.NearEdge || alongX.OutOfRange) continue;
        ++compared;
        // An odd power is negative exactly where its base is.
        if (odd && value.Result.Value < 0) ++negativeBases;
        const std::string where = "code " + Hex(evaluator.PostfixCode) + " at " + std::to_string(p[0]) + ", " +
                                  std::to_string(p[1]);
        EXPECT_TRUE(AgreesWithReference(got.Value, value.Result.Value, value.Result.ErrorScale, kValueUnits))
            << where << ": " << got.Value << " against " << static_cast<double>(value.Result.Value);
        EXPECT_TRUE(AgreesWithReference(got.SecondOrderGradient[0], alongX.Result.First,
                                        alongX.Result.FirstErrorScale, kDerivativeUnits))
            << where << ": " << got.SecondOrderGradient[0] << " against " << static_cast<double>(alongX.Result.First);
        EXPECT_TRUE(AgreesWithReference(got.Hessian[0], alongX.Result.Second, alongX.Result.SecondErrorScale,
                                        kDerivativeUnits))
            << where << ": " << got.Hessian[0] << " against " << static_cast<double>(alongX.Result.Second);
    }
    EXPECT_GT(compared, kFormulas / 2);
    EXPECT_GT(negativeBases, kFormulas / 20);
}

}  // namespace
}  // namespace vantorel::testing
