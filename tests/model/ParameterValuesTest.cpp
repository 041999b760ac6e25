#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>

#include "support/TraceHelpers.h"
#include "model/Drawing.h"

namespace vantorel::testing {
namespace {

using Marks = std::array<bool, 4>;

constexpr TParamAddress kP{1, 1};

// Drawn with every parameter 0: p in formulas 1 and 3, q in none, t in
// formula 3 alone, u in formula 2.
constexpr const char* kFormulas = "x-p;y-u;x-t-p";

struct RetraceCase {
    const char* Name;
    TParamAddress Parameter;
    Marks Marked;
};

class ParameterRetraceTest : public ::testing::TestWithParam<RetraceCase> {};

TEST_P(ParameterRetraceTest, MarksTheFormulasThatUseTheParameter) {
    const RetraceCase& c = GetParam();
    auto drawing = DrawnUnchanged(kFormulas);
    // A mark left from before is cleared unless the parameter retraces it.
    drawing->Mark({true, true, true, true});
    const bool any = c.Marked != Marks{};
    // The value changed: a change of the document.
    EXPECT_TRUE(drawing->TakeParameter(c.Parameter, 0.5));
    EXPECT_EQ(drawing->ParamValue().Value(c.Parameter.Group, c.Parameter.Index), 0.5);
    EXPECT_EQ(drawing->Marked(), any);
    EXPECT_EQ(drawing->Retrace(), c.Marked);
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, ParameterRetraceTest,
    ::testing::Values(RetraceCase{"SharedP", kP, {true, false, true, false}},
                      RetraceCase{"SharedQUnused", {1, 2}, {}},
                      RetraceCase{"UOfFormula2", {3, 2}, {false, true, false, false}},
                      RetraceCase{"TOfFormula3", {4, 1}, {false, false, true, false}},
                      RetraceCase{"TOfFormula1Unused", {2, 1}, {}},
                      RetraceCase{"TOfAMissingFormula", {5, 1}, {}}),
    [](const ::testing::TestParamInfo<RetraceCase>& testCase) { return testCase.param.Name; });

// x - p = 0 and x - t - p = 0 with p = 0.5, t = 0: vertical lines half a
// unit (66 pixels) right of the middle.
TEST(ParameterRetrace, TheMarkedFormulasAreTracedWithTheNewValue) {
    auto drawing = DrawnUnchanged(kFormulas);
    ASSERT_TRUE(drawing->TakeParameter(kP, 0.5));
    drawing->ComputeCurves();
    for (const std::int32_t k : {1, 3}) {
        const WireArray& curve = drawing->Store().Curve(k);
        ASSERT_GE(curve.Last, 0) << k;
        for (std::int32_t w = 0; w <= curve.Last; ++w)
            for (std::int32_t n = 0; n <= curve.Wires[w].Last; ++n)
                ASSERT_NEAR(curve.Wires[w].Points[n].X, 330, 1e-3) << k;
    }
}

TEST(ParameterRetrace, AnEqualValueChangesNothing) {
    auto drawing = DrawnUnchanged(kFormulas);
    EXPECT_FALSE(drawing->TakeParameter(kP, 0.0));
    EXPECT_EQ(drawing->Retrace(), Marks{});
}

TEST(ParameterRetrace, BeforeAGoodDrawOnlySetsTheValue) {
    auto drawing = std::make_unique<TDrawing>();
    // A change of the document, with nothing to trace.
    EXPECT_TRUE(drawing->TakeParameter(kP, 1));
    EXPECT_EQ(drawing->ParamValue().Value(1, 1), 1.0);
    EXPECT_FALSE(drawing->Marked());
    EXPECT_EQ(drawing->Retrace(), Marks{});
    // The next Draw hands the formulas the value.
    drawing->Draw({-2, -2}, {2, 2}, "x-p");
    EXPECT_NEAR(drawing->Store().Curve(1).Wires[0].Points[0].X, 396, 1e-3);
}

// Sixteen start values from a generator of the given seed.
TParameterTable RandomValues(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    auto drawing = std::make_unique<TDrawing>();
    drawing->TakeRandomParameters(random);
    return drawing->ParamValue();
}

TEST(RandomParameters, DrawsSixteenValuesInOrderFromTheGenerator) {
    std::mt19937_64 random(2024);
    std::mt19937_64 copy = random;
    auto drawing = std::make_unique<TDrawing>();
    drawing->TakeRandomParameters(random);
    std::set<double> values;
    for (const TParamAddress a : kParametersInOrder) {
        const double value = drawing->ParamValue().Value(a.Group, a.Index);
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
        // The top 53 bits of the draw, as a fraction.
        EXPECT_EQ(value, static_cast<double>(copy() >> 11) / 9007199254740992.0);
        values.insert(value);
    }
    EXPECT_EQ(values.size(), 16u);
    // Sixteen draws and no more.
    EXPECT_EQ(random(), copy());
    // The table holds the sixteen draws and nothing else.
    const auto& held = drawing->ParamValue().Values.Items;
    EXPECT_EQ(std::set<double>(held.begin(), held.end()), values);
}

TEST(RandomParameters, TheSameSeedGivesTheSameValues) {
    EXPECT_EQ(RandomValues(7).Values, RandomValues(7).Values);
    EXPECT_NE(RandomValues(7).Values, RandomValues(8).Values);
}

}  // namespace
}  // namespace vantorel::testing
