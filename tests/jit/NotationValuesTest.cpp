#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "CompiledFormula.h"
#include "ReferenceCheck.h"
#include "ReferenceEvaluator.h"
#include "formula/FunctionParserBytes_64_Linux.h"

namespace vantorel::testing {
namespace {

constexpr double kE = std::numbers::e;

struct NotationCase {
    const char* Formula;
    double (*Value)(double x, double y);
};

// Points where every formula below is defined and none sits on a switch
// point of a bar.
constexpr double kPoints[][2] = {{0.7, -1.3}, {-2.1, 0.4}, {1.5, 2.25}, {-0.35, -0.8}};

// Each notation gives what the written-out formula means, both by the value
// code and by the reference evaluation of its postfix code.
TEST(NotationValues, AgreeWithTheWrittenOutFormula) {
    const NotationCase cases[] = {
        {"e", [](double, double) { return kE; }},
        {"2e x", [](double x, double) { return 2 * kE * x; }},
        {"ex+y", [](double x, double y) { return kE * x + y; }},
        {"e^x", [](double x, double) { return std::exp(x); }},
        {"x^e", [](double x, double) { return std::pow(x, kE); }},
        {"1.5e-3x", [](double x, double) { return 1.5e-3 * x; }},
        {"x^-2", [](double x, double) { return 1 / (x * x); }},
        {"2^-x*3", [](double x, double) { return std::pow(2.0, -x) * 3; }},
        {"e^-(y+1)", [](double, double y) { return std::exp(-(y + 1)); }},
        {"3^-y^2", [](double, double y) { return std::pow(3.0, -(y * y)); }},
        {"|x|+|y|-1", [](double x, double y) { return std::fabs(x) + std::fabs(y) - 1; }},
        {"||x|-1|", [](double x, double) { return std::fabs(std::fabs(x) - 1); }},
        {"|x-|y||", [](double x, double y) { return std::fabs(x - std::fabs(y)); }},
        {"|x||y|", [](double x, double y) { return std::fabs(x) * std::fabs(y); }},
        {"2|x|^-2", [](double x, double) { return 2 / (x * x); }},
        {"min(x,y)", [](double x, double y) { return std::min(x, y); }},
        {"max(x,y,-1)", [](double x, double y) { return std::max({x, y, -1.0}); }},
        {"max(|x|,|y|)-1", [](double x, double y) { return std::max(std::fabs(x), std::fabs(y)) - 1; }},
        {"min(x^2,e,y+2)", [](double x, double y) { return std::min({x * x, kE, y + 2}); }},
    };
    for (const NotationCase& c : cases) {
        TFunctionParserBytes_64 parser;
        parser.Parse(c.Formula, "xy", "pqrstuv");
        const CompiledFormula code(parser.PostfixCode, parser.ConstTable);
        for (const auto& point : kPoints) {
            const double expected = c.Value(point[0], point[1]);
            if (std::isnan(expected)) continue;  // outside the formula's domain
            const double got = code({point[0], point[1]});
            const ReferenceResult reference =
                EvaluateReference(parser.PostfixCode, parser.ConstTable.data(), {{point[0], point[1]}});
            EXPECT_TRUE(AgreesWithReference(got, reference.Result.Value, reference.Result.ErrorScale, 8))
                << c.Formula << " at " << point[0] << ", " << point[1] << ": " << got << " against "
                << static_cast<double>(reference.Result.Value);
            EXPECT_NEAR(got, expected, 1e-13 * std::fabs(expected)) << c.Formula << " at " << point[0] << ", " << point[1];
        }
    }
}

}  // namespace
}  // namespace vantorel::testing
