#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <string>

#include "LongDoubleFormula.h"
#include "support/TraceHelpers.h"
#include "tracer/FormulaDefinedness.h"
#include "tracer/IntervalEvaluator.h"

namespace vantorel::testing {
namespace {

constexpr int kBoxesPerKind = 30;
constexpr int kSamplesPerBox = 2000;

// Points where functions of the language change: domain edges, poles and
// extrema of the periodic functions.
constexpr double kEdges[] = {0, 1, -1, M_PI / 2, -M_PI / 2, M_PI, -M_PI, 3 * M_PI / 2, 21 * M_PI / 2, 2, 0.5};

enum class BoxKind { Ordinary, AtEdge, Huge, Tiny };
constexpr BoxKind kBoxKinds[] = {BoxKind::Ordinary, BoxKind::AtEdge, BoxKind::Huge, BoxKind::Tiny};

double Uniform(std::mt19937_64& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

TInterval Around(double centre, double width) {
    const double half = width / 2;
    const double limit = std::numeric_limits<double>::max();
    return {std::max(-limit, centre - half), std::min(limit, centre + half)};
}

TInterval RandomInterval(std::mt19937_64& random, BoxKind kind, double span) {
    const double edge = kEdges[std::uniform_int_distribution<std::size_t>(0, std::size(kEdges) - 1)(random)];
    switch (kind) {
    case BoxKind::Ordinary: return Around(Uniform(random, -span, span), std::pow(10.0, Uniform(random, -6, 1)));
    case BoxKind::AtEdge:
        return Around(edge + Uniform(random, -1, 1) * std::pow(10.0, Uniform(random, -14, -1)),
                      std::pow(10.0, Uniform(random, -14, 0)));
    case BoxKind::Huge: {
        const double sign = Uniform(random, -1, 1) < 0 ? -1 : 1;
        return Around(sign * std::pow(10.0, Uniform(random, 200, 300)), std::pow(10.0, Uniform(random, 200, 300)));
    }
    case BoxKind::Tiny: {
        const double start = Uniform(random, 0, 1) < 0.5 ? edge : Uniform(random, -span, span);
        return Uniform(random, 0, 1) < 0.5 ? TInterval{start, start + 1e-300} : TInterval{start - 1e-300, start};
    }
    }
    return {};
}

// The corners, then points spread at random.
DomainPoint SamplePoint(std::mt19937_64& random, TInterval x, TInterval y, int n) {
    const auto inside = [&](TInterval a, bool high) {
        if (n < 4) return high ? a.High : a.Low;
        const double u = Uniform(random, 0, 1);
        return std::clamp(a.Low * (1 - u) + a.High * u, a.Low, a.High);
    };
    return {inside(x, n % 2 == 1), inside(y, n / 2 == 1)};
}

std::string Text(const DomainPoint& p) {
    std::ostringstream text;
    text.precision(17);
    text << "(" << p[0] << ", " << p[1] << ")";
    return text.str();
}

// Over random boxes: a sample the definedness check takes as undefined lies
// in no box said to be defined Everywhere or continuous, and a defined one
// in no box said to be defined Nowhere; a defined sample's value in long
// double lies in the box's interval.
void ExpectBoxesHoldTheirSamples(const std::string& formula, const std::array<double, 7>& parameters = {},
                                 double span = 4) {
    const auto compiled = Compile(formula, parameters);
    TIntervalEvaluator evaluator;
    evaluator.Load(*compiled);
    TFormulaDefinedness definedness;
    definedness.Load(*compiled);
    const LongDoubleFormula reference(*compiled);
    std::mt19937_64 random(std::hash<std::string>{}(formula));
    for (const BoxKind kind : kBoxKinds) {
        for (int b = 0; b < kBoxesPerKind; ++b) {
            const TInterval x = RandomInterval(random, kind, span);
            const TInterval y = RandomInterval(random, kind, span);
            // The operations' own intervals, and those narrowed by the
            // centred form.
            for (const TBoxValue& box : {evaluator.Evaluate(x, y), evaluator.EvaluateCentred(x, y)}) {
                std::string fault;
                for (int n = 0; n < kSamplesPerBox && fault.empty(); ++n) {
                    const DomainPoint p = SamplePoint(random, x, y, n);
                    if (!definedness.IsDefinedAt(p)) {
                        if (box.Defined == TBoxDefined::Everywhere || box.Continuous)
                            fault = "undefined at " + Text(p) + " in a box said to be defined everywhere";
                        continue;
                    }
                    if (box.Defined == TBoxDefined::Nowhere) fault = "defined at " + Text(p) + " in a box said nowhere";
                    const long double value = reference.ValueAt(p);
                    if (std::isnan(value)) continue;
                    if (!(box.Value.Low <= value && value <= box.Value.High)) {
                        std::ostringstream text;
                        text.precision(20);
                        text << "value " << value << " at " << Text(p) << " outside [" << box.Value.Low << ", "
                             << box.Value.High << "]";
                        fault = text.str();
                    }
                }
                EXPECT_EQ(fault, "") << formula << " over [" << x.Low << ", " << x.High << "] x [" << y.Low << ", "
                                     << y.High << "]";
            }
        }
    }
}

TEST(IntervalEvaluator, HoldsEveryOperationOnRandomBoxes) {
    const char* formulas[] = {
        "x+y",      "x-y",       "x*y",       "x/y",        "-x",         "min(x,y)",   "max(x,y)",
        "x^y",      "x^2",       "x^3",       "x^4",        "x^-2",       "x^-3",       "x^0.5",
        "pi*x",     "1/x",       "x*x",       "(x+y)^3",    "cos(x)",     "sin(x)",     "exp(x)",
        "sqr(x)",   "sqrt(x)",   "ln(x)",     "tan(x)",     "sinh(x)",    "cosh(x)",    "tanh(x)",
        "arcsin(x)", "arccos(x)", "arctan(x)", "abs(x)",    "cot(x)",     "arccosh(x)", "arctanh(x)",
        "arcsinh(x)",
    };
    for (const char* formula : formulas) ExpectBoxesHoldTheirSamples(formula);
}

// An odd root of any base, the cube root, and odd roots in whole formulas.
TEST(IntervalEvaluator, HoldsOddRootsOnRandomBoxes) {
    const char* formulas[] = {
        "cbrt(x)",          "x^(1/3)",         "x^(2/3)",          "x^(-1/5)",
        "x^(5/3)",          "x^(-4/3)",        "x^(1/3)-y",        "x^(2/3)+y^(2/3)-1",
        "(x-y)^(-1/3)",     "cbrt(x*y)-x^(3/5)", "(x^(1/3))^2-y",  "x^(1/3)^(1/3)",
    };
    for (const char* formula : formulas) ExpectBoxesHoldTheirSamples(formula);
}

TEST(IntervalEvaluator, HoldsWholeFormulasOnRandomBoxes) {
    // p, q, r, s, t, u, v: a fraction, whole numbers of both signs, and
    // more fractions.
    const std::array<double, 7> parameters = {0.5, 3, -2, 2.5, 0.9, 0.4, 0.6};
    const char* formulas[] = {
        "x^p",
        "x^q-y",
        "x^r+y^r",
        "(x-y)^s",
        "p^x-y",
        "(-2)^x+y",
        "min(sqrt(x),y)-max(x,1/y)",
        "sqrt(max(x,y))",
        "ln(min(x,y,p))",
        "sin(x^2+y^2)-cos(x*y)",
        "arctan(y/x)+ln(abs(x*y))",
        "sqrt(1-x^2-y^2)",
        "tan(x*y)-cot(x+y)",
        "exp(sin(x))*cosh(y)-2",
        "arcsinh(x)*arccosh(1+y^2)",
        "arctanh(x*y)",
        "x^3-3*x*y^2",
        "(x+y)^-3",
        "arcsin(x/2)+arccos(y/3)",
        "1/(x^2-y)",
        "x^7-y^5+x^2^3",
        "(x - 3y/4 + r x^2 - 2 xy + s y^2)^2 + (px^2- 2 xy +  y^2)^2- (q x^2- y^2+ 3xy)^2",
        "q x^3 y - t x^2y^2- u x y^2 + v y^4 + p x^4",
        "r cos(x+y)- sin(2 t x)",
    };
    for (const char* formula : formulas) ExpectBoxesHoldTheirSamples(formula, parameters, 3);
}

}  // namespace
}  // namespace vantorel::testing
