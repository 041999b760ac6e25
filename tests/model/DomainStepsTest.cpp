#include <gtest/gtest.h>

#include <memory>

#include "support/TraceHelpers.h"
#include "common/Error.h"
#include "model/Drawing.h"

namespace vantorel::testing {
namespace {

struct StepCase {
    const char* Name;
    bool Pan;
    double Dx, Dy;
    DomainPoint MinCorner, MaxCorner;
};

constexpr double kZoomedTen = 2.0 * (528 - 30) / 528.0;

class AcceptedStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(AcceptedStepTest, SetsTheDomainMarksEveryFormulaAndModifies) {
    const StepCase& c = GetParam();
    auto drawing = DrawnUnchanged("x^2+y^2-1;x-y");
    EXPECT_TRUE(c.Pan ? drawing->StepView(TPanStep{c.Dx, c.Dy}) : drawing->StepView(TZoomStep{c.Dx, c.Dy}));
    const TDomainRecord& domain = drawing->Domain();
    for (int a = 0; a < 2; ++a) {
        EXPECT_NEAR(domain.MinCorner()[a], c.MinCorner[a], 1e-12) << a;
        EXPECT_NEAR(domain.MaxCorner()[a], c.MaxCorner[a], 1e-12) << a;
        // The derived fields follow the corners.
        EXPECT_EQ(domain.PanelScale()[a], 528 / (domain.MaxCorner()[a] - domain.MinCorner()[a])) << a;
    }
    EXPECT_EQ(drawing->Retrace(), (std::array<bool, 4>{true, true, false, false}));
    // The axes stay at their point of the domain, and their pixel moves with it.
    EXPECT_EQ(domain.AxesPoint(), (DomainPoint{0, 0}));
    EXPECT_EQ(domain.AxesPixel(), domain.FromDomainToPanel({0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AcceptedStepTest,
    ::testing::Values(StepCase{"PanRight132", true, 132, 0, {-3, -2}, {1, 2}},
                      StepCase{"PanDown66", true, 0, 66, {-2, -1.5}, {2, 2.5}},
                      StepCase{"PanLeftAndUp", true, -66, -132, {-1.5, -3}, {2.5, 1}},
                      StepCase{"ZoomRight10", false, 10, 0, {-kZoomedTen, -2}, {kZoomedTen, 2}},
                      StepCase{"ZoomDown88", false, 0, 88, {-2, -3}, {2, 3}},
                      StepCase{"ZoomLeft176", false, -176, 0, {-4, -2}, {4, 2}},
                      StepCase{"ZoomRight175", false, 175, 0, {-2.0 * 3 / 528, -2}, {2.0 * 3 / 528, 2}}),
    [](const ::testing::TestParamInfo<StepCase>& testCase) { return testCase.param.Name; });

struct RefusedStepCase {
    const char* Name;
    DomainPoint MinCorner, MaxCorner;
    bool Pan;
    double Dx, Dy;
};

class RefusedStepTest : public ::testing::TestWithParam<RefusedStepCase> {};

TEST_P(RefusedStepTest, ChangesNothing) {
    const RefusedStepCase& c = GetParam();
    auto drawing = DrawnUnchanged("x^2+y^2-1;x-y", c.MinCorner, c.MaxCorner);
    const TDomainRecord& domain = drawing->Domain();
    const TDomainRecord before = domain;
    ASSERT_STREQ(before.SizeProblem(), "");
    EXPECT_FALSE(c.Pan ? drawing->StepView(TPanStep{c.Dx, c.Dy}) : drawing->StepView(TZoomStep{c.Dx, c.Dy}));
    EXPECT_EQ(domain.MinCorner(), before.MinCorner());
    EXPECT_EQ(domain.MaxCorner(), before.MaxCorner());
    EXPECT_EQ(domain.PanelScale(), before.PanelScale());
    EXPECT_EQ(domain.TraceStep(), before.TraceStep());
    EXPECT_EQ(drawing->Retrace(), (std::array<bool, 4>{false, false, false, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RefusedStepTest,
    ::testing::Values(RefusedStepCase{"ZoomRight176EmptiesX", {-2, -2}, {2, 2}, false, 176, 0},
                      RefusedStepCase{"ZoomRight200InvertsX", {-2, -2}, {2, 2}, false, 200, 0},
                      RefusedStepCase{"ZoomUp176EmptiesY", {-2, -2}, {2, 2}, false, 0, -176},
                      RefusedStepCase{"ZoomUp250InvertsY", {-2, -2}, {2, 2}, false, 0, -250},
                      RefusedStepCase{"ZoomOutPastTheLargestNumber", {-3e305, -2}, {3e305, 2}, false, -100, 0},
                      RefusedStepCase{"ZoomInBelowAPixel", {-1e-304, -2}, {1e-304, 2}, false, 170, 0},
                      RefusedStepCase{"PanBeyondThePanelMap", {1e305, -2}, {3e305, 2}, true, -1056, 0}),
    [](const ::testing::TestParamInfo<RefusedStepCase>& testCase) { return testCase.param.Name; });

TEST(DomainStep, BeforeAGoodDrawIsRefused) {
    auto drawing = std::make_unique<TDrawing>();
    EXPECT_THROW(drawing->Draw({-2, -2}, {2, 2}, "x+"), Error);
    EXPECT_FALSE(drawing->StepView(TPanStep{10, 10}));
    EXPECT_FALSE(drawing->StepView(TZoomStep{10, 10}));
    EXPECT_EQ(drawing->Domain().MinCorner(), (DomainPoint{-2, -2}));
}

}  // namespace
}  // namespace vantorel::testing
