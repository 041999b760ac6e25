#include <gtest/gtest.h>

#include <cmath>

#include "support/TraceHelpers.h"
#include "tracer/FormulaDefinedness.h"

namespace vantorel::testing {
namespace {

TEST(FormulaDefinedness, ChecksEveryArgumentAgainstItsDomain) {
    const struct {
        const char* formula;
        DomainPoint point;
        bool defined;
    } cases[] = {
        {"sqrt(x)-y", {-0.5, 0}, false},       {"sqrt(x)-y", {0, 0}, true},
        {"ln(x)", {0, 0}, false},              {"ln(x)", {1e-300, 0}, true},
        {"arcsin(x)-y", {1.5, 0}, false},      {"arcsin(x)-y", {1, 0}, true},
        {"arccos(x)", {-1.01, 0}, false},      {"arccosh(x)", {0.99, 0}, false},
        {"arccosh(x)", {1, 0}, true},          {"arctanh(x)", {1, 0}, false},
        {"arctanh(x)", {0.999, 0}, true},      {"1/x", {0, 1}, false},
        {"1/x", {1e-300, 1}, true},            {"y/(x-x)", {3, 1}, false},
        {"x^0.5-y+1", {-1, 0}, false},         {"x^0.5-y+1", {0, 0}, true},
        {"x^y", {-2, 3}, true},                {"x^y", {-2, 0.5}, false},
        {"x^y", {0, -1}, false},               {"cot(x)", {0, 0}, false},
        {"cot(x)", {1, 0}, true},              {"sqrt(sqrt(x)-1)", {0.5, 0}, false},
        {"sqrt(x^2)-y", {-3, 0}, true},        {"x^2+y^2-1", {1e300, 1e300}, true},
        {"max(sqrt(x),y)", {-1, 2}, false},    {"max(sqrt(x),y)", {1, 2}, true},
        {"min(x,1/y)", {1, 0}, false},         {"1/min(x,y)", {0, 3}, false},
        {"1/min(x,y)", {3, 1}, true},          {"sqrt(min(x,y))", {-1, 2}, false},
        {"sqrt(max(x,y))", {-1, 2}, true},     {"ln(max(x,y,p))", {-1, -2}, false},
        {"x^(1/3)", {-8, 0}, true},            {"x^(2/3)", {-8, 0}, true},
        {"x^(-1/5)", {-32, 0}, true},          {"x^(-1/5)", {0, 0}, false},
        {"x^(1/3)", {0, 0}, true},             {"cbrt(x)-y", {-8, 0}, true},
        {"x^(1/2)", {-8, 0}, false},           {"x^(3/6)", {-8, 0}, false},
        {"x^(1/3)-y", {-1e-300, 0}, false},    {"(x-y)^(5/7)", {-3, 4}, true},
    };
    for (const auto& c : cases) {
        const auto evaluator = Compile(c.formula);
        TFormulaDefinedness definedness;
        definedness.Load(*evaluator);
        EXPECT_EQ(definedness.IsDefinedAt(c.point), c.defined) << c.formula << " at " << c.point[0] << ", " << c.point[1];
    }
}

TEST(FormulaDefinedness, ReadsTheCurrentParameterValues) {
    auto evaluator = Compile("sqrt(p-x)");
    TFormulaDefinedness definedness;
    definedness.Load(*evaluator);
    EXPECT_FALSE(definedness.IsDefinedAt({1, 0}));
    // Sets the first value to 2 and the other six to 0. There is no second Load, so the check has
    // to read the evaluator's present values: 2 - 1 is not negative, and the point becomes
    // defined.
    evaluator->SetParameters(std::array<double, 7>{2});
    EXPECT_TRUE(definedness.IsDefinedAt({1, 0}));
}

// The zeros of the fallback values are no curve: nothing is drawn where the
// formula is undefined, while its true curve stays.
TEST(TraceCurve, DrawsNothingWhereTheFormulaIsUndefined) {
    const TDomainRecord domain = DomainOf({-2, -2}, {2, 2});
    const struct {
        const char* formula;
        // The lambdas capture nothing, so they convert to plain function pointers.
        bool (*defined)(double x, double y);
    } cases[] = {
        {"sqrt(x)-y", [](double x, double) { return x >= 0; }},
        {"arcsin(x)-y", [](double x, double) { return std::fabs(x) <= 1; }},
        {"sqrt(1-x^2)-y", [](double x, double) { return 1 - x * x >= 0; }},
        {"x^0.5-y+1", [](double x, double) { return x >= 0; }},
    };
    for (const auto& c : cases) {
        const std::vector<Polyline> polylines = TraceAsDrawn(c.formula, domain);
        std::size_t points = 0;
        for (const Polyline& polyline : polylines) {
            for (const DomainPoint& p : polyline) {
                EXPECT_TRUE(c.defined(p[0], p[1]))
                    << c.formula << " at " << p[0] << ", " << p[1];
                ++points;
            }
        }
        // Without this an empty trace would pass, as the loop above would have no point to check.
        EXPECT_GT(points, 100u) << c.formula;
    }
}

TEST(TraceCurve, EveryTraceEndsWhateverTheFormulaAndDomain) {
    // These never returned: the squared gradient overflowed, the Newton
    // step became zero and never stopped the correction.
    const struct {
        const char* formula;
        DomainPoint minCorner, maxCorner;
    } cases[] = {
        {"x^1300-y", {-2, -2}, {2, 2}},
        {"x^2000-y", {-2, -2}, {2, 2}},
        {"1/x^1300-y", {-2, -2}, {2, 2}},
        {"exp(x)^1300-y", {-2, -2}, {2, 2}},
        {"ln(x)+y", {0, -1}, {1e-160, 1}},
        {"x y - 1", {-1e200, -1e-200}, {1e200, 1e-200}},
    };
    // In ln(x)+y the slope 1/x is at least 1e160 on this domain, and its square passes the largest
    // double, about 1.8e308. Likewise 2^1300 is too large, as doubles end just below 2^1024.
    for (const auto& c : cases) {
        // A trace that does not end shows up as a hang here, not as a failed expectation. An empty
        // result is accepted.
        const std::vector<Polyline> polylines = TraceAsDrawn(c.formula, DomainOf(c.minCorner, c.maxCorner));
        for (const Polyline& polyline : polylines)
            for (const DomainPoint& p : polyline)
                EXPECT_TRUE(std::isfinite(p[0]) && std::isfinite(p[1])) << c.formula;
    }
}

TEST(TraceCurve, ACurveFarBelowAPixelIsAtMostADot) {
    // The unit circle on a domain of +-1e9 and wider once came out as lines
    // from the centre to a corner.
    for (const double size : {1e9, 1e12, 1e100}) {
        // At 1e9 a pixel is 2e9 / 528, about 3.8 million units wide, so the whole circle lies far
        // inside the pixel at the centre. Drawing nothing passes as well.
        const TDomainRecord domain = DomainOf({-size, -size}, {size, size});
        for (const Polyline& polyline : TraceAsDrawn("x^2+y^2-1", domain))
            for (const DomainPoint& p : polyline)
                EXPECT_LT(PixelDistance(domain, p, {0, 0}), 1.0) << size << ": " << p[0] << ", " << p[1];
    }
}

// A region's shade trusts that the sign changes only across its traced
// boundary unless the formula can pass through a pole.
TEST(FormulaDefinedness, KnowsWhetherAFormulaCanChangeSignThroughAPole) {
    const struct {
        const char* formula;
        bool poles;
    } cases[] = {
        {"x^2+y^2-1", false}, {"x/2-y", false},      {"x/p-y", false},   {"sqrt(x)-y", false},
        {"ln(x)-y", false},   {"sin(x)*exp(y)", false}, {"1/x-y", true},  {"y/(x-1)", true},
        {"tan(x)-y", true},   {"cot(x)", true},       {"x^y", true},      {"x^-1", true},
    };
    for (const auto& c : cases) {
        const auto evaluator = Compile(c.formula);
        TFormulaDefinedness definedness;
        definedness.Load(*evaluator);
        EXPECT_EQ(definedness.HasPoles(), c.poles) << c.formula;
    }
}

}  // namespace
}  // namespace vantorel::testing
