#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/FieldText.h"
#include "tests/viewer/MouseFixture.h"

namespace vantorel {
namespace {

constexpr TColor32 kAxes = 0x00CCCCCC;
using Texts = std::array<std::string, 4>;

// The panel after a Draw over -2 < x < 2, -2 < y < 2: 132 pixels a unit,
// the axes through pixel (264, 264).
class PanelMouse : public MouseFixture {
protected:
    TPaintBox32& Box() { return *Window->CurvesBox; }
    const TDomainRecord& Domain() const { return Window->Workspace.Domain(); }

    void DrawCircle() {
        Draw("x^2+y^2-1");
        ASSERT_TRUE(Window->Workspace.Drawn());
        Unmodify();
        Retraced();
    }
};

TEST_F(PanelMouse, ReadOutShowsTheCoordinatesAndTheValue) {
    DrawCircle();
    // The pixel lies 66 right of the axes and 165 below them: x = 66/132 = 0.5, and y = -165/132 =
    // -1.25 because panel rows count downwards. The formula then gives 0.25 + 1.5625 - 1 = 0.8125.
    Move(Box(), 330, 429, kNoKeys);
    EXPECT_EQ(Window->InfoBar->Text(), "x = 0.500  y = -1.250  f1 = 0.8125000000000");
}

TEST_F(PanelMouse, ReadOutNamesEveryFormula) {
    Draw("x^2+y^2-1;x;y");
    Move(Box(), 330, 429, kNoKeys);
    // Each value takes fifteen characters with its sign and point, so f3 has one decimal fewer
    // than f1 and f2.
    EXPECT_EQ(Window->InfoBar->Text(),
              "x = 0.500  y = -1.250  f1 = 0.8125000000000  f2 = 0.5000000000000  f3 = -1.250000000000");
}

TEST_F(PanelMouse, ReadOutSaysUndefinedWhereAFormulaIsNotDefined) {
    Draw("x^2+y^2-1;x;y=log(x)");
    Move(Box(), 264, 264, kNoKeys);
    EXPECT_EQ(Window->InfoBar->Text(), "x = 0  y = 0  f1 = -1.000000000000  f2 = 0.0000000000000  f3 = undefined");
}

TEST_F(PanelMouse, ReadOutShowsLargeCoordinatesWithoutNeedlessDigits) {
    Window->xMinEdit->SetText("-200000");
    Window->xMaxEdit->SetText("200000");
    Draw("x");
    // The x range is now 400000 over 528 pixels, so 66 pixels right of the centre is 50000; row
    // 264 is still y = 0.
    Move(Box(), 330, 264, kNoKeys);
    EXPECT_EQ(Window->InfoBar->Text(), "x = 50000  y = 0  f1 = 50000.000000000");
}

// Moves that leave the status text as it was.
struct QuietMoveCase {
    const char* Name;
    bool Drawn;
    TPoint Pixel;
};

class QuietMoveTest : public PanelMouse, public testing::WithParamInterface<QuietMoveCase> {};

TEST_P(QuietMoveTest, LeavesTheStatusText) {
    const QuietMoveCase& c = GetParam();
    if (c.Drawn) DrawCircle();
    // A move onto the pixel of the last press shows nothing, so this press puts that pixel at
    // (100, 100), away from every case, and each case is quiet for its own reason.
    Press(Box(), 100, 100, kLeftHeld, TMouseButton::Right);
    Window->InfoBar->SetText("before");
    Move(Box(), c.Pixel.X, c.Pixel.Y, kNoKeys);
    EXPECT_EQ(Window->InfoBar->Text(), "before");
}

INSTANTIATE_TEST_SUITE_P(Moves, QuietMoveTest,
                         testing::Values(QuietMoveCase{"BeforeTheFirstDraw", false, {330, 429}},
                                         QuietMoveCase{"OnTheLeftEdge", true, {0, 300}},
                                         QuietMoveCase{"OnTheBottomEdge", true, {300, 528}},
                                         QuietMoveCase{"OutsideThePanel", true, {-20, 300}}),
                         [](const testing::TestParamInfo<QuietMoveCase>& testCase) { return testCase.param.Name; });

TEST_F(PanelMouse, AMoveOntoThePixelOfTheLastPressShowsNothing) {
    DrawCircle();
    Press(Box(), 330, 429, kLeftHeld, TMouseButton::Right);
    Press(Box(), 330, 429);
    Release(Box(), 330, 429);
    Window->InfoBar->SetText("before");
    Move(Box(), 330, 429, kNoKeys);
    EXPECT_EQ(Window->InfoBar->Text(), "before");
    // One pixel further down the read-out is back, which shows that only the pressed pixel itself
    // is left out.
    Move(Box(), 330, 430, kNoKeys);
    EXPECT_NE(Window->InfoBar->Text(), "before");
}

// One drag step on the panel from (200, 200): the domain and its fields after it.
struct DragCase {
    const char* Name;
    TShiftState Keys;
    TPoint To;
    DomainPoint MinCorner;
    DomainPoint MaxCorner;
};

class DragStepTest : public PanelMouse, public testing::WithParamInterface<DragCase> {};

TEST_P(DragStepTest, ChangesTheDomainAndRetracesEveryFormula) {
    const DragCase& c = GetParam();
    Draw("x^2+y^2-1;x-y");
    Unmodify();
    Retraced();
    const auto before = AllPolylines();
    Window->InfoBar->SetText("before");
    Press(Box(), 200, 200, c.Keys);
    Move(Box(), c.To.X, c.To.Y, c.Keys);

    for (int a = 0; a < 2; ++a) {
        EXPECT_NEAR(Domain().MinCorner()[a], c.MinCorner[a], 1e-12) << a;
        EXPECT_NEAR(Domain().MaxCorner()[a], c.MaxCorner[a], 1e-12) << a;
    }
    EXPECT_EQ(Domain().PanelScale()[0], 528 / (Domain().MaxCorner()[0] - Domain().MinCorner()[0]));
    ExpectFieldsShowTheDomain();
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{true, true, false, false}));
    EXPECT_NE(AllPolylines()[0], before[0]);
    EXPECT_NE(AllPolylines()[1], before[1]);
    EXPECT_TRUE(Window->Workspace.Modified());
    // The axes stay at their point of the domain.
    EXPECT_EQ(Domain().AxesPoint(), (DomainPoint{0, 0}));
    EXPECT_EQ(Window->InfoBar->Text(), "before");
}

// With Shift, each pixel to the right takes three pixels' worth off the x extent, about the
// centre. Ten pixels leave 498 of 528, so the bound goes from 2 to about 1.886.
constexpr double kZoomedTen = 2.0 * (528 - 30) / 528.0;

INSTANTIATE_TEST_SUITE_P(
    Steps, DragStepTest,
    testing::Values(
        DragCase{"CtrlRight132", kCtrl, {332, 200}, {-3, -2}, {1, 2}},
        DragCase{"CtrlDown66", kCtrl, {200, 266}, {-2, -1.5}, {2, 2.5}},
        DragCase{"ShiftRight10", kShift, {210, 200}, {-kZoomedTen, -2}, {kZoomedTen, 2}},
        DragCase{"ShiftDown88", kShift, {200, 288}, {-2, -3}, {2, 3}},
        DragCase{"ShiftLeft176", kShift, {24, 200}, {-4, -2}, {4, 2}},
        DragCase{"ShiftRight175", kShift, {375, 200}, {-2.0 * 3 / 528, -2}, {2.0 * 3 / 528, 2}}),
    [](const testing::TestParamInfo<DragCase>& testCase) { return testCase.param.Name; });

// Zoom steps that would leave no domain to show change nothing.
struct RefusedZoomCase {
    const char* Name;
    DomainPoint MinCorner;
    DomainPoint MaxCorner;
    TPoint To;
};

class RefusedZoomTest : public PanelMouse, public testing::WithParamInterface<RefusedZoomCase> {};

TEST_P(RefusedZoomTest, LeavesTheDomainAndGoesOnFromThePointer) {
    const RefusedZoomCase& c = GetParam();
    Window->xMinEdit->SetText(RoundTripText(c.MinCorner[0]));
    Window->xMaxEdit->SetText(RoundTripText(c.MaxCorner[0]));
    Window->yMinEdit->SetText(RoundTripText(c.MinCorner[1]));
    Window->yMaxEdit->SetText(RoundTripText(c.MaxCorner[1]));
    DrawCircle();
    const TDomainRecord& domain = Window->Workspace.Domain();
    ASSERT_EQ(domain.MinCorner(), c.MinCorner);
    ASSERT_EQ(domain.MaxCorner(), c.MaxCorner);
    const Texts fields = DomainTexts();
    Press(Box(), 200, 200, kShift);
    Move(Box(), c.To.X, c.To.Y, kShift);
    EXPECT_EQ(domain.MinCorner(), c.MinCorner);
    EXPECT_EQ(domain.MaxCorner(), c.MaxCorner);
    EXPECT_FALSE(Window->Workspace.Modified());
    EXPECT_EQ(DomainTexts(), fields);
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{false, false, false, false}));

    // The next step measures from where the pointer went: one pixel to the right.
    Move(Box(), c.To.X + 1, c.To.Y, kShift);
    const double extent = c.MaxCorner[0] - c.MinCorner[0];
    EXPECT_NEAR(domain.MaxCorner()[0] - domain.MinCorner()[0], extent / 528 * 525, 1e-12 * extent);
    EXPECT_TRUE(Window->Workspace.Modified());
}

// At 176 pixels the three-fold step takes off all 528 pixels' worth and the extent is zero; beyond
// that the corners would change places.
INSTANTIATE_TEST_SUITE_P(
    Steps, RefusedZoomTest,
    testing::Values(RefusedZoomCase{"Right176EmptiesX", {-2, -2}, {2, 2}, {376, 200}},
                    RefusedZoomCase{"Right200InvertsX", {-2, -2}, {2, 2}, {400, 200}},
                    RefusedZoomCase{"Up176EmptiesY", {-2, -2}, {2, 2}, {200, 24}},
                    RefusedZoomCase{"Up250InvertsY", {-2, -2}, {2, 2}, {200, -50}},
                    RefusedZoomCase{"OutPastTheLargestNumber", {-3e305, -2}, {3e305, 2}, {100, 200}}),
    [](const testing::TestParamInfo<RefusedZoomCase>& testCase) { return testCase.param.Name; });

// A press on a grip of the axes through (264, 264), and a drag to (300, 300).
struct AxisCase {
    const char* Name;
    TPoint Press;
    DomainPoint AxesPoint;  // after the drag
};

class AxisDragTest : public PanelMouse, public testing::WithParamInterface<AxisCase> {};

TEST_P(AxisDragTest, MovesOnlyTheAxis) {
    const AxisCase& c = GetParam();
    DrawCircle();
    const auto curves = AllPolylines();
    Press(Box(), c.Press.X, c.Press.Y);
    Move(Box(), 300, 300);
    EXPECT_EQ(Domain().AxesPoint(), c.AxesPoint);
    const TPoint pixel = Domain().FromDomainToPanel(c.AxesPoint);
    EXPECT_EQ(Domain().AxesPixel(), pixel);
    EXPECT_EQ(Panel().Pixel(pixel.X, 10), kAxes);
    EXPECT_EQ(Panel().Pixel(10, pixel.Y), kAxes);
    EXPECT_EQ(Domain().MinCorner(), (DomainPoint{-2, -2}));
    EXPECT_EQ(Domain().MaxCorner(), (DomainPoint{2, 2}));
    EXPECT_EQ(AllPolylines(), curves);
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_FALSE(Window->Workspace.Modified());
    EXPECT_EQ(Window->InfoBar->Text().substr(0, 28), "x = 0.273  y = -0.273  f1 = ");
}

// The drag ends at pixel 300, 36 pixels from the old axes at 264, and a unit is 132 pixels: about
// 0.273.
constexpr double kDragged = 36.0 / 132;

INSTANTIATE_TEST_SUITE_P(
    Presses, AxisDragTest,
    testing::Values(AxisCase{"NearTheHorizontalAxisOnItsLeftGrip", {6, 267}, {0, -kDragged}},
                    AxisCase{"NearTheVerticalAxisOnItsTopGrip", {261, 4}, {kDragged, 0}},
                    AxisCase{"OnTheHorizontalAxisRightGrip", {522, 264}, {0, -kDragged}},
                    AxisCase{"OnTheVerticalAxisBottomGrip", {264, 520}, {kDragged, 0}}),
    [](const testing::TestParamInfo<AxisCase>& testCase) { return testCase.param.Name; });

// A pan begun beside an axis: within three pixels of the
// vertical axis, away from its grips, the drag pans and the axis stays at 0.
TEST_F(PanelMouse, APanBegunBesideAnAxisPans) {
    DrawCircle();
    Press(Box(), 262, 100);
    Move(Box(), 328, 100);
    Release(Box(), 328, 100);
    EXPECT_EQ(DomainTexts(), (std::array<std::string, 4>{"-2.5", "1.5", "-2", "2"}));
    // x = 0 is at pixel 330 now, and the axis with it.
    EXPECT_EQ(Panel().Pixel(330, 100), kAxes);
    EXPECT_NE(Panel().Pixel(264, 100), kAxes);
}

// The pointer over an axis's grip shows that a press there moves the axis;
// an axis dragged off 0 leaves dots where 0 lies.
TEST_F(PanelMouse, AMovedAxisShowsWhereZeroIs) {
    DrawCircle();
    Move(Box(), 264, 5, kNoKeys);
    EXPECT_EQ(Box().cursor().shape(), Qt::SplitHCursor);
    Move(Box(), 5, 265, kNoKeys);
    EXPECT_EQ(Box().cursor().shape(), Qt::SplitVCursor);
    Move(Box(), 263, 100, kNoKeys);
    EXPECT_EQ(Box().cursor().shape(), Qt::ArrowCursor);
    Press(Box(), 264, 6);
    Move(Box(), 330, 6);
    Release(Box(), 330, 6);
    EXPECT_EQ(Panel().Pixel(330, 100), kAxes);
    // One pixel in three on the column of x = 0.
    for (const std::int32_t y : {30, 33, 99}) EXPECT_EQ(Panel().Pixel(264, y), kAxes) << y;
    for (const std::int32_t y : {31, 32, 100}) EXPECT_NE(Panel().Pixel(264, y), kAxes) << y;
    Window->ResetView();
    EXPECT_EQ(Panel().Pixel(264, 31), kAxes);
}

TEST_F(PanelMouse, AReleaseEndsTheDrag) {
    DrawCircle();
    Press(Box(), 200, 200, kCtrl);
    Release(Box(), 200, 200);
    Move(Box(), 332, 200, kNoKeys);
    EXPECT_EQ(Domain().MinCorner(), (DomainPoint{-2, -2}));
    EXPECT_FALSE(Window->Workspace.Modified());
}

// The right button spans a zoom rectangle: its moves neither pan nor zoom
// the domain before the release.
TEST_F(PanelMouse, ARightButtonDragMovesNoDomainBeforeItsRelease) {
    DrawCircle();
    Press(Box(), 200, 200, kCtrl, TMouseButton::Right);
    Move(Box(), 332, 200, kCtrl);
    EXPECT_EQ(Domain().MinCorner(), (DomainPoint{-2, -2}));
    EXPECT_FALSE(Window->Workspace.Modified());
}

// Moves that pile up while a step is traced are handled as one step to the last of them.
TEST_F(PanelMouse, QueuedMovesAreHandledAsOneStep) {
    DrawCircle();
    Press(Box(), 200, 200, kShift);
    PostMove(Box(), 210, 200, kShift);
    PostMove(Box(), 220, 200, kShift);
    PostMove(Box(), 230, 200, kShift);
    EXPECT_EQ(Domain().MaxCorner()[0], 2.0);
    QCoreApplication::sendPostedEvents();
    // Three steps of ten pixels would give 2 (498/528)^3.
    EXPECT_EQ(Domain().MaxCorner()[0], 2.0 * (528 - 90) / 528);
}

TEST_F(PanelMouse, AReleaseHandlesTheMoveBeforeIt) {
    DrawCircle();
    Press(Box(), 200, 200, kCtrl);
    PostMove(Box(), 332, 200, kCtrl);
    Release(Box(), 332, 200);
    EXPECT_EQ(Domain().MinCorner(), (DomainPoint{-3, -2}));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Domain().MinCorner(), (DomainPoint{-3, -2}));
}

}  // namespace
}  // namespace vantorel
