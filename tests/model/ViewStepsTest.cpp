#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/TraceHelpers.h"
#include "common/Error.h"
#include "model/Drawing.h"

namespace vantorel::testing {
namespace {

constexpr std::array<bool, 4> kBothMarked{true, true, false, false};
constexpr std::array<bool, 4> kNoneMarked{false, false, false, false};

// A zoom of some notches about a pixel of the panel over -2 < x < 2, -3 < y < 1.
struct ZoomCase {
    const char* Name;
    TPoint Pixel;
    double Notches;
};

class ZoomAtTest : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomAtTest, KeepsThePointUnderThePixelAndScalesByTheNotches) {
    const ZoomCase& c = GetParam();
    auto drawing = DrawnUnchanged("x^2+y^2-1;x-y", {-2, -3}, {2, 1});
    const TDomainRecord before = drawing->Domain();
    const DomainPoint point = before.FromPanelToDomain(c.Pixel);
    EXPECT_TRUE(drawing->StepView(TZoomAtStep{c.Pixel, c.Notches}));
    const TDomainRecord& after = drawing->Domain();
    const DomainPoint pointAfter = after.FromPanelToDomain(c.Pixel);
    for (int a = 0; a < 2; ++a) {
        EXPECT_NEAR(pointAfter[a], point[a], 1e-14 * before.Extent()[a]) << a;
        EXPECT_NEAR(after.Extent()[a], before.Extent()[a] / std::pow(1.2, c.Notches), 1e-14 * before.Extent()[a]) << a;
    }
    EXPECT_EQ(drawing->Retrace(), kBothMarked);
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomAtTest,
                         ::testing::Values(ZoomCase{"InAtTheCentre", {264, 264}, 1},
                                           ZoomCase{"OutAtTheCentre", {264, 264}, -1},
                                           ZoomCase{"InAtTheTopLeftCorner", {0, 0}, 1},
                                           ZoomCase{"OutAtTheBottomRightCorner", {528, 528}, -1},
                                           ZoomCase{"TouchpadDeltaOffCentre", {100, 400}, 15.0 / 120},
                                           ZoomCase{"ThreeNotchesOut", {330, 429}, -3},
                                           ZoomCase{"FastWheelIn", {17, 500}, 2.5}),
                         [](const ::testing::TestParamInfo<ZoomCase>& testCase) { return testCase.param.Name; });

TEST(ViewStep, ANotchInScalesByOnePointTwo) {
    auto drawing = DrawnUnchanged("x^2+y^2-1;x-y");
    EXPECT_TRUE(drawing->StepView(TZoomAtStep{{264, 264}, 1}));
    EXPECT_DOUBLE_EQ(drawing->Domain().MaxCorner()[0], 2 / 1.2);
    EXPECT_DOUBLE_EQ(drawing->Domain().MinCorner()[1], -2 / 1.2);
}

// Steps of the view over -2 < x < 2, -2 < y < 2 by tenths of its size.
struct PanViewCase {
    const char* Name;
    double TenthsX, TenthsY;
    DomainPoint MinCorner, MaxCorner;
};

class PanViewTest : public ::testing::TestWithParam<PanViewCase> {};

TEST_P(PanViewTest, MovesTheViewByTenthsOfItsSize) {
    const PanViewCase& c = GetParam();
    auto drawing = DrawnUnchanged("x^2+y^2-1;x-y");
    EXPECT_TRUE(drawing->StepView(TPanViewStep{c.TenthsX, c.TenthsY}));
    for (int a = 0; a < 2; ++a) {
        EXPECT_NEAR(drawing->Domain().MinCorner()[a], c.MinCorner[a], 1e-14) << a;
        EXPECT_NEAR(drawing->Domain().MaxCorner()[a], c.MaxCorner[a], 1e-14) << a;
    }
    EXPECT_EQ(drawing->Retrace(), kBothMarked);
}

INSTANTIATE_TEST_SUITE_P(Steps, PanViewTest,
                         ::testing::Values(PanViewCase{"Right", 1, 0, {-1.6, -2}, {2.4, 2}},
                                           PanViewCase{"Left", -1, 0, {-2.4, -2}, {1.6, 2}},
                                           PanViewCase{"Up", 0, 1, {-2, -1.6}, {2, 2.4}},
                                           PanViewCase{"Down", 0, -1, {-2, -2.4}, {2, 1.6}},
                                           PanViewCase{"WheelSized", -2.5, 0, {-3, -2}, {1, 2}}),
                         [](const ::testing::TestParamInfo<PanViewCase>& testCase) { return testCase.param.Name; });

// Steps that would leave a domain the panel cannot show.
struct RefusedCase {
    const char* Name;
    DomainPoint MinCorner, MaxCorner;
    bool (*Step)(TDrawing&);
};

class RefusedViewStepTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedViewStepTest, ChangesNothing) {
    const RefusedCase& c = GetParam();
    auto drawing = DrawnUnchanged("x^2+y^2-1;x-y", c.MinCorner, c.MaxCorner);
    const TDomainRecord before = drawing->Domain();
    EXPECT_FALSE(c.Step(*drawing));
    EXPECT_EQ(drawing->Domain().MinCorner(), before.MinCorner());
    EXPECT_EQ(drawing->Domain().MaxCorner(), before.MaxCorner());
    EXPECT_EQ(drawing->Domain().PanelScale(), before.PanelScale());
    EXPECT_EQ(drawing->Domain().TraceStep(), before.TraceStep());
    EXPECT_EQ(drawing->Retrace(), kNoneMarked);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, RefusedViewStepTest,
    ::testing::Values(
        RefusedCase{"ZoomOutPastTheLargestNumber", {-3e305, -2}, {3e305, 2},
                    [](TDrawing& d) { return d.StepView(TZoomAtStep{{264, 264}, -1}); }},
        RefusedCase{"ZoomInBelowAPixel", {-3e-305, -2}, {3e-305, 2},
                    [](TDrawing& d) { return d.StepView(TZoomAtStep{{100, 264}, 6}); }},
        RefusedCase{"PanBeyondThePanelMap", {1e305, -2}, {3e305, 2},
                    [](TDrawing& d) { return d.StepView(TPanViewStep{20, 0}); }},
        RefusedCase{"ResetAtHome", {-2, -2}, {2, 2}, [](TDrawing& d) { return d.StepView(TResetViewStep{}); }}),
    [](const ::testing::TestParamInfo<RefusedCase>& testCase) { return testCase.param.Name; });

TEST(ViewStep, BeforeAGoodDrawIsRefused) {
    auto drawing = std::make_unique<TDrawing>();
    EXPECT_THROW(drawing->Draw({-2, -2}, {2, 2}, "x+"), Error);
    EXPECT_FALSE(drawing->StepView(TZoomAtStep{{264, 264}, 1}));
    EXPECT_FALSE(drawing->StepView(TPanViewStep{1, 0}));
    EXPECT_FALSE(drawing->StepView(TResetViewStep{}));
    EXPECT_EQ(drawing->Domain().MinCorner(), (DomainPoint{-2, -2}));
}

// Zooms, pans, drags and typed bounds all go back to the corners of the last Draw.
TEST(ViewStep, ResetReturnsToTheDomainOfTheLastDraw) {
    auto drawing = DrawnUnchanged("x^2+y^2-1;x-y", {-5, -1}, {3, 4});
    drawing->Draw({-2, -3}, {2, 1}, "x^2+y^2-1;x-y");
    drawing->Mark({});
    ASSERT_TRUE(drawing->StepView(TZoomAtStep{{10, 20}, 2}));
    ASSERT_TRUE(drawing->StepView(TPanViewStep{-1, 3}));
    ASSERT_TRUE(drawing->StepView(TPanStep{7, -9}));
    ASSERT_TRUE(drawing->StepView(TZoomStep{5, 2}));
    ASSERT_TRUE(drawing->TakeBound(TDomainBound::YMax, 7));
    drawing->Mark({});

    EXPECT_TRUE(drawing->StepView(TResetViewStep{}));
    EXPECT_EQ(drawing->Domain().MinCorner(), (DomainPoint{-2, -3}));
    EXPECT_EQ(drawing->Domain().MaxCorner(), (DomainPoint{2, 1}));
    EXPECT_EQ(drawing->Domain().PanelScale(), (DomainPoint{132, 132}));
    EXPECT_EQ(drawing->Retrace(), kBothMarked);
}

// Axes dragged away go back to where the Draw placed them, with the domain
// or alone; alone they need no trace and change nothing to save.
TEST(ViewStep, ResetBringsMovedAxesHome) {
    for (const bool domainMoved : {false, true}) {
        auto drawing = DrawnUnchanged("x^2+y^2-1;x-y", {1, -2}, {3, 2});
        ASSERT_EQ(drawing->Domain().AxesPoint(), (DomainPoint{2, 0}));
        if (domainMoved) {
            ASSERT_TRUE(drawing->StepView(TPanViewStep{1, 0}));
        }
        drawing->Mark({});
        // The axes dragged to about (2.9, -0.4).
        drawing->MoveAxis(true, {449, 317});
        drawing->MoveAxis(false, {449, 317});

        EXPECT_EQ(drawing->StepView(TResetViewStep{}), domainMoved);
        EXPECT_EQ(drawing->Domain().AxesPoint(), (DomainPoint{2, 0}));
        EXPECT_EQ(drawing->Domain().AxesPixel(), (TPoint{264, 264}));
        EXPECT_EQ(drawing->Retrace(), domainMoved ? kBothMarked : kNoneMarked);
    }
}

}  // namespace
}  // namespace vantorel::testing
