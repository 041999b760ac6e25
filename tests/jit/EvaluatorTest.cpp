/*
 * Checks the evaluator, which turns a parsed formula in x and y into three machine codes for the
 * value, the first and the second derivatives. Tests load a formula, then go through EvaluateAll
 * or call a code directly and read the derivative cells it leaves in ConstTable. That table is the
 * shared state: it holds parameters, numbers and working cells, so new parameters and derivative
 * results both show up there. The last tests hand over parser results that the evaluator must
 * refuse.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <vector>

#include "EvaluatorHarness.h"
#include "PostfixBuilder.h"
#include "ProcessMaps.h"
#include "X87State.h"
#include "common/Error.h"

namespace vantorel::testing {
namespace {

const std::uint64_t kPage = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));

// A formula as the main window loads it.
void Load(TEvaluatorBytes_64& evaluator, const char* formula) {
    // The parser is destroyed when this function returns, so the evaluator must own what it keeps;
    // TakesTheParsersResult checks that its table has separate storage.
    TFunctionParserBytes_64 parser;
    parser.Parse(formula, "xy", "pqrstuv");
    evaluator.LoadFromParser(parser);
}

struct EvaluatorCase {
    const char* Formula;
    std::array<double, 2> Point;
    double Value;
    std::array<double, 2> Gradient;
    std::array<double, 4> Hessian;
};

TEST(Evaluator, ValueGradientAndHessian) {
    // For the third formula at (2, -1) the value is 8 + 4 - 1 = 11, the gradient 3x^2 - 2y = 14
    // and 1 - 2x = -3, and the first Hessian entry 6x = 12.
    const EvaluatorCase cases[] = {
        {"x^2+y^2", {1, 2}, 5, {2, 4}, {2, 0, 0, 2}},
        {"x*y", {3, 5}, 15, {5, 3}, {0, 1, 1, 0}},
        {"x^3 - 2x*y + y", {2, -1}, 11, {14, -3}, {12, -2, -2, 0}},
        // Outside their domains: the fallback value with zero derivatives.
        {"sqrt(x)", {-1, 0}, 0, {0, 0}, {0, 0, 0, 0}},
        {"ln(x)", {0, 0}, -230, {0, 0}, {0, 0, 0, 0}},
        {"x/y", {1, 0}, 0, {0, 0}, {0, 0, 0, 0}},
    };
    for (const EvaluatorCase& c : cases) {
        TEvaluatorBytes_64 evaluator;
        Load(evaluator, c.Formula);
        const EvaluatorOutput output = EvaluateAll(evaluator, c.Point);
        // Exact comparison works here because the expected numbers are small integers, which
        // doubles hold exactly.
        EXPECT_EQ(output.Value, c.Value) << c.Formula;
        EXPECT_EQ(output.Gradient, c.Gradient) << c.Formula;
        EXPECT_EQ(output.SecondOrderValue, c.Value) << c.Formula;
        EXPECT_EQ(output.SecondOrderGradient, c.Gradient) << c.Formula;
        EXPECT_EQ(output.Hessian, c.Hessian) << c.Formula;
    }
}

TEST(Evaluator, QuotientByZeroLeavesZeroInEveryCodeAndCell) {
    TEvaluatorBytes_64 evaluator;
    Load(evaluator, "x/y");
    // Filling the working cells with 7 proves that the zeros are written: a code that skipped its
    // cells on a zero divisor would leave the 7 behind.
    std::fill(evaluator.ConstTable.begin() + evaluator.DerivBase + 1, evaluator.ConstTable.end(), 7.0);
    // The point (1, 0), then seeds and second seeds of 1. The second argument below, 1, 3 or 5, is
    // the index of the last element belonging to the point, the seeds or the second seeds.
    const double input[] = {1, 0, 1, 1, 1, 1};
    EXPECT_EQ(evaluator.ValueCode(input, 1), 0);
    EXPECT_EQ(evaluator.FirstOrderCode(input, 3), 0);
    EXPECT_EQ(evaluator.ConstTable[evaluator.DerivBase + 1], 0);
    EXPECT_EQ(evaluator.SecondOrderCode(input, 5), 0);
    EXPECT_EQ(evaluator.ConstTable[evaluator.DerivBase + 1], 0);
    EXPECT_EQ(evaluator.ConstTable[evaluator.Deriv2Base + 1], 0);
    EXPECT_TRUE(X87StackIsEmpty());
}

struct DirectionCase {
    std::array<double, 6> Input;  // x, y, seeds, second seeds
    double First;                 // along the seed
    double Second;
};

// Along a seed (s, t) with zero second seeds, x*y has the derivatives s*y + x*t and 2*s*t. At (3,
// 5) the seed (1, 1) gives 5 + 3 = 8 and 2.
TEST(Evaluator, DerivativeCodesLeaveDirectionalDerivativesInTheirCells) {
    TEvaluatorBytes_64 evaluator;
    Load(evaluator, "x*y");
    const DirectionCase cases[] = {
        {{3, 5, 1, 0, 0, 0}, 5, 0},
        {{3, 5, 0, 1, 0, 0}, 3, 0},
        {{3, 5, 1, 1, 0, 0}, 8, 2},
    };
    for (const DirectionCase& c : cases) {
        EXPECT_EQ(evaluator.FirstOrderCode(c.Input.data(), 3), 15);
        EXPECT_EQ(evaluator.ConstTable[evaluator.DerivBase + 1], c.First);
        EXPECT_EQ(evaluator.SecondOrderCode(c.Input.data(), 5), 15);
        EXPECT_EQ(evaluator.ConstTable[evaluator.DerivBase + 1], c.First);
        EXPECT_EQ(evaluator.ConstTable[evaluator.Deriv2Base + 1], c.Second);
        // The x87 has only eight stack registers, so a value left behind by each call would
        // eventually make later pushes overflow.
        EXPECT_TRUE(X87StackIsEmpty());
    }
}

TEST(Evaluator, NewParametersTakeEffectWithoutRecompiling) {
    TEvaluatorBytes_64 evaluator;
    Load(evaluator, "p*x");
    const Byte* const firstOrderMapping = evaluator.FirstOrderBuffer.Mapping;
    const std::array<double, 2> point = {3, 5};
    std::array<double, 2> gradient{};
    for (const double p : {2.5, 4.0}) {
        const double values[] = {p};
        // One value for seven parameters is accepted and sets p: 2.5 gives the gradient {2.5, 0}
        // and the value 7.5.
        evaluator.SetParameters(values);
        evaluator.EvalGradient(gradient, point);
        EXPECT_EQ(gradient, (std::array<double, 2>{p, 0})) << "p = " << p;
        EXPECT_EQ(evaluator.Value(point), 3 * p);
    }
    EXPECT_EQ(evaluator.FirstOrderBuffer.Mapping, firstOrderMapping);
}

TEST(Evaluator, TooManyOrNoParametersChangeNothing) {
    TEvaluatorBytes_64 evaluator;
    Load(evaluator, "p*x + v*y");
    const std::vector<double> seven = {1, 2, 3, 4, 5, 6, 7};
    evaluator.SetParameters(seven);
    const std::vector<double> before = evaluator.ConstTable;
    // One more than the seven parameters, so the whole list must be ignored rather than cut to
    // fit.
    const std::vector<double> eight = {9, 9, 9, 9, 9, 9, 9, 9};
    evaluator.SetParameters(eight);
    EXPECT_EQ(evaluator.ConstTable, before);
    evaluator.SetParameters({});
    EXPECT_EQ(evaluator.ConstTable, before);
    EXPECT_EQ(evaluator.Value({1, 1}), 1 + 7);
}

TEST(Evaluator, TakesTheParsersResult) {
    TFunctionParserBytes_64 parser;
    parser.Parse("p*x^2 + 2.5 + u", "xy", "pqrstuv");
    TEvaluatorBytes_64 evaluator;
    evaluator.LoadFromParser(parser);
    EXPECT_EQ(evaluator.ConstTable, parser.ConstTable);
    EXPECT_NE(evaluator.ConstTable.data(), parser.ConstTable.data());
    EXPECT_EQ(evaluator.PostfixCode, parser.PostfixCode);
    // DerivBase is the index of the last cell before the first-derivative block, which is why
    // results are read at DerivBase + 1.
    EXPECT_EQ(evaluator.DerivBase, parser.LastCell);
    EXPECT_EQ(evaluator.Deriv2Base, parser.MidWorkCell);
    EXPECT_EQ(evaluator.NumVars, 2);
    EXPECT_EQ(evaluator.NumParams, 7);
    EXPECT_EQ(evaluator.UsedLetters, parser.UsedLetters);
    EXPECT_TRUE(evaluator.UsedLetters.test('P') && evaluator.UsedLetters.test('U'));
}

TEST(Evaluator, EachCodeHasOneMappingReadableAndExecutableOnly) {
    // Other anonymous executable memory may already exist in the process, so only the growth over
    // this baseline is compared.
    const std::uint64_t before = ReadProcessMaps().AnonymousExecutableBytes;
    {
        TEvaluatorBytes_64 evaluator;
        // The same evaluator is reloaded each time; the total stays at three pages only if each
        // load releases the previous mappings.
        for (const char* formula : {"x^2+y^2", "sin(x*y)", "x/y - p"}) {
            Load(evaluator, formula);
            EXPECT_EQ(ReadProcessMaps().AnonymousExecutableBytes - before, 3 * kPage) << formula;
            for (const Byte* mapping : {evaluator.ValueBuffer.Mapping, evaluator.FirstOrderBuffer.Mapping,
                                        evaluator.SecondOrderBuffer.Mapping})
                EXPECT_EQ(ReadProcessMaps(mapping).PermissionsAt, "r-xp") << formula;
            EXPECT_FALSE(ReadProcessMaps().AnyWritableExecutable);
        }
    }
    EXPECT_EQ(ReadProcessMaps().AnonymousExecutableBytes, before);
}

TEST(Evaluator, FailedReloadLeavesNoCodeOverTheReplacedTable) {
    const std::uint64_t before = ReadProcessMaps().AnonymousExecutableBytes;
    TEvaluatorBytes_64 evaluator;
    Load(evaluator, "x+y");
    TFunctionParserBytes_64 parser;
    // Bypasses Parse to put a raw power token in the postfix code, so that loading fails after an
    // earlier load has succeeded.
    SetParserResult(parser, Join({kX, kY, Tokens("^")}), MakeTable());
    try {
        evaluator.LoadFromParser(parser);
        ADD_FAILURE() << "no exception";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Undigested power symbol");
    }
    // The codes of x+y worked on the table that the failed load replaced, so all three must be
    // gone and their memory returned.
    EXPECT_EQ(evaluator.ValueCode.Code, nullptr);
    EXPECT_EQ(evaluator.FirstOrderCode.Code, nullptr);
    EXPECT_EQ(evaluator.SecondOrderCode.Code, nullptr);
    EXPECT_EQ(ReadProcessMaps().AnonymousExecutableBytes, before);
}

TEST(Evaluator, RejectsFormulasNotInTwoVariables) {
    TFunctionParserBytes_64 parser;
    // Parses with x as the only variable, while the evaluator requires exactly two.
    parser.Parse("x*2", "x", "");
    TEvaluatorBytes_64 evaluator;
    EXPECT_THROW(evaluator.LoadFromParser(parser), Error);
    EXPECT_EQ(evaluator.ValueCode.Code, nullptr);
}

TEST(Evaluator, RejectsATableWithoutItsWorkingCells) {
    TFunctionParserBytes_64 parser;
    SetParserResult(parser, Join({kX, kY, Tokens("+")}), MakeTable());
    // SetParserResult has appended both working blocks, so this leaves the table exactly one cell
    // short.
    parser.ConstTable.pop_back();  // the last second-derivative cell
    TEvaluatorBytes_64 evaluator;
    EXPECT_THROW(evaluator.LoadFromParser(parser), Error);
    EXPECT_EQ(evaluator.SecondOrderCode.Code, nullptr);
}

}  // namespace
}  // namespace vantorel::testing
