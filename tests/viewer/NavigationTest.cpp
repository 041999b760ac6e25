#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "document/DocumentFile.h"
#include "model/FieldText.h"
#include "tests/document/TemporaryFolder.h"
#include "model/ValueReadout.h"
#include "tests/viewer/MouseFixture.h"
#include "tests/viewer/WheelEvents.h"

namespace vantorel {
namespace {

using Texts = std::array<std::string, 4>;

// The panel after a Draw of two formulas over -2 < x < 2, -2 < y < 2: 132
// pixels a unit, the axes through pixel (264, 264), nothing marked or modified.
class Navigation : public MouseFixture {
protected:
    void SetUp() override {
        MouseFixture::SetUp();
        Draw("x^2+y^2-1;x-y");
        ASSERT_TRUE(Window->Workspace.Drawn());
        Unmodify();
        Retraced();
        Before = AllPolylines();
    }

    TPaintBox32& Box() { return *Window->CurvesBox; }
    const TDomainRecord& Domain() const { return Window->Workspace.Domain(); }

    void ExpectCorners(const DomainPoint& minCorner, const DomainPoint& maxCorner) {
        for (int a = 0; a < 2; ++a) {
            EXPECT_NEAR(Domain().MinCorner()[a], minCorner[a], 1e-12) << a;
            EXPECT_NEAR(Domain().MaxCorner()[a], maxCorner[a], 1e-12) << a;
        }
    }

    // A step taken: the fields show the new bounds, both formulas are traced
    // again and the document is modified.
    void ExpectShownAndTraced() {
        ExpectFieldsShowTheDomain();
        EXPECT_EQ(Retraced(), (std::array<bool, 4>{true, true, false, false}));
        EXPECT_NE(AllPolylines()[0], Before[0]);
        EXPECT_NE(AllPolylines()[1], Before[1]);
        EXPECT_TRUE(Window->Workspace.Modified());
    }

    void ExpectUnchanged() {
        ExpectCorners({-2, -2}, {2, 2});
        EXPECT_EQ(DomainTexts(), (Texts{"-2", "2", "-2", "2"}));
        EXPECT_EQ(Retraced(), (std::array<bool, 4>{}));
        EXPECT_FALSE(Window->Workspace.Modified());
    }

    std::array<std::vector<std::vector<TFloatPoint>>, 4> Before;
};

// A wheel turn of deltaY over the pixel: the notches of 120 and the finer
// steps of a touchpad.
struct WheelZoomCase {
    const char* Name;
    TPoint Pixel;
    std::int32_t DeltaY;
};

class WheelZoomTest : public Navigation, public testing::WithParamInterface<WheelZoomCase> {};

TEST_P(WheelZoomTest, KeepsThePointUnderThePointer) {
    const WheelZoomCase& c = GetParam();
    const DomainPoint point = Domain().FromPanelToDomain(c.Pixel);
    Wheel(Box(), c.Pixel.X, c.Pixel.Y, {0, c.DeltaY});
    const DomainPoint pointAfter = Domain().FromPanelToDomain(c.Pixel);
    const double scale = std::pow(1.2, c.DeltaY / 120.0);
    for (int a = 0; a < 2; ++a) {
        EXPECT_NEAR(pointAfter[a], point[a], 1e-13) << a;
        EXPECT_NEAR(Domain().MaxCorner()[a] - Domain().MinCorner()[a], 4 / scale, 1e-13) << a;
    }
    ExpectShownAndTraced();
}

INSTANTIATE_TEST_SUITE_P(Turns, WheelZoomTest,
                         testing::Values(WheelZoomCase{"NotchInAtTheCentre", {264, 264}, 120},
                                         WheelZoomCase{"NotchOutOffCentre", {100, 400}, -120},
                                         WheelZoomCase{"TwoNotchesInAtTheCorner", {0, 0}, 240},
                                         WheelZoomCase{"TouchpadIn", {330, 429}, 15},
                                         WheelZoomCase{"TouchpadOut", {40, 77}, -8},
                                         WheelZoomCase{"ThreeNotchesOut", {500, 30}, -360}),
                         [](const testing::TestParamInfo<WheelZoomCase>& testCase) { return testCase.param.Name; });

TEST_F(Navigation, ANotchInScalesByOnePointTwo) {
    Wheel(Box(), 264, 264, {0, 120});
    EXPECT_EQ(DomainTexts()[1].substr(0, 8), "1.666666");
    ExpectFieldsShowTheDomain();
}

// A sideways turn, or a turn with Shift held, pans a tenth of the view per notch.
struct WheelPanCase {
    const char* Name;
    QPoint Delta;
    Qt::KeyboardModifiers Modifiers;
    DomainPoint MinCorner, MaxCorner;
};

class WheelPanTest : public Navigation, public testing::WithParamInterface<WheelPanCase> {};

TEST_P(WheelPanTest, MovesTheViewSideways) {
    const WheelPanCase& c = GetParam();
    Wheel(Box(), 300, 100, c.Delta, c.Modifiers);
    ExpectCorners(c.MinCorner, c.MaxCorner);
    ExpectShownAndTraced();
}

INSTANTIATE_TEST_SUITE_P(
    Turns, WheelPanTest,
    testing::Values(WheelPanCase{"ShiftAway", {0, 120}, Qt::ShiftModifier, {-2.4, -2}, {1.6, 2}},
                    WheelPanCase{"ShiftTowards", {0, -120}, Qt::ShiftModifier, {-1.6, -2}, {2.4, 2}},
                    WheelPanCase{"SidewaysLeft", {120, 0}, Qt::NoModifier, {-2.4, -2}, {1.6, 2}},
                    WheelPanCase{"SidewaysRightOnATouchpad", {-60, 0}, Qt::NoModifier, {-1.8, -2}, {2.2, 2}}),
    [](const testing::TestParamInfo<WheelPanCase>& testCase) { return testCase.param.Name; });

// Five thousand notches leave no range the panel can show.
TEST_F(Navigation, WheelStepsBeyondWhatThePanelShowsChangeNothing) {
    for (const std::int32_t delta : {600000, -600000}) {
        Wheel(Box(), 264, 264, {0, delta});
        ExpectUnchanged();
    }
}

TEST_F(Navigation, WheelBeforeAGoodDrawChangesNothing) {
    Draw("x+");
    ASSERT_FALSE(Window->Workspace.Drawn());
    Unmodify();
    Wheel(Box(), 264, 264, {0, 120});
    Wheel(Box(), 264, 264, {0, 120}, Qt::ShiftModifier);
    ExpectUnchanged();
}

// A plain drag from (200, 200): the point pressed stays under the pointer.
struct PlainDragCase {
    const char* Name;
    TPoint To;
};

class PlainDragTest : public Navigation, public testing::WithParamInterface<PlainDragCase> {};

TEST_P(PlainDragTest, MovesThePictureWithThePointer) {
    const PlainDragCase& c = GetParam();
    const DomainPoint pressed = Domain().FromPanelToDomain({200, 200});
    const TPoint circleTop = Domain().FromDomainToPanel({0, 1});
    Window->InfoBar->SetText("before");
    Press(Box(), 200, 200);
    Move(Box(), c.To.X, c.To.Y);
    const DomainPoint underPointer = Domain().FromPanelToDomain(c.To);
    for (int a = 0; a < 2; ++a) EXPECT_NEAR(underPointer[a], pressed[a], 1e-12) << a;
    // The top of the circle moved on the panel as the pointer did.
    const TPoint circleTopAfter = Domain().FromDomainToPanel({0, 1});
    EXPECT_EQ(circleTopAfter, (TPoint{circleTop.X + c.To.X - 200, circleTop.Y + c.To.Y - 200}));
    ExpectShownAndTraced();
    EXPECT_EQ(Window->InfoBar->Text(), "before");
    Release(Box(), c.To.X, c.To.Y);
    EXPECT_FALSE(Window->Drag.has_value());
}

INSTANTIATE_TEST_SUITE_P(Moves, PlainDragTest,
                         testing::Values(PlainDragCase{"Right", {332, 200}}, PlainDragCase{"Up", {200, 90}},
                                         PlainDragCase{"Diagonal", {150, 271}}),
                         [](const testing::TestParamInfo<PlainDragCase>& testCase) { return testCase.param.Name; });

// A press on an axis's grip, within 3 pixels of the axis and 12 of the
// panel's edge, drags the axis; any other press pans, however near an axis.
struct AxisGripCase {
    const char* Name;
    TPoint Press;
    bool DragsAnAxis;
};

class AxisGripTest : public Navigation, public testing::WithParamInterface<AxisGripCase> {};

TEST_P(AxisGripTest, DragsTheAxisOnlyNearIt) {
    const AxisGripCase& c = GetParam();
    Press(Box(), c.Press.X, c.Press.Y);
    Move(Box(), c.Press.X + 20, c.Press.Y + 20);
    if (c.DragsAnAxis) {
        ExpectUnchanged();
        EXPECT_NE(Domain().AxesPoint(), (DomainPoint{0, 0}));
    } else {
        ExpectCorners({-2 - 20 / 132.0, -2 + 20 / 132.0}, {2 - 20 / 132.0, 2 + 20 / 132.0});
        EXPECT_EQ(Domain().AxesPoint(), (DomainPoint{0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Presses, AxisGripTest,
                         testing::Values(AxisGripCase{"ThreeBelowTheXAxisOnItsGrip", {10, 267}, true},
                                         AxisGripCase{"ThreeLeftOfTheYAxisOnItsGrip", {261, 520}, true},
                                         AxisGripCase{"ThreeBelowTheXAxisPans", {100, 267}, false},
                                         AxisGripCase{"ThreeLeftOfTheYAxisPans", {261, 400}, false},
                                         AxisGripCase{"AtTheCrossing", {264, 264}, false},
                                         AxisGripCase{"OnTheYAxisAwayFromItsGripsPans", {264, 276}, false},
                                         AxisGripCase{"FourAboveTheXAxis", {100, 260}, false},
                                         AxisGripCase{"FourRightOfTheYAxis", {268, 100}, false}),
                         [](const testing::TestParamInfo<AxisGripCase>& testCase) { return testCase.param.Name; });

// Keys typed while the panel has the focus, which a click gives it.
struct KeyCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    DomainPoint MinCorner, MaxCorner;
};

class KeyStepTest : public Navigation, public testing::WithParamInterface<KeyCase> {};

constexpr double kIn = 2 / 1.2;

TEST_P(KeyStepTest, PansATenthOrZoomsAboutTheCentre) {
    const KeyCase& c = GetParam();
    Activate();
    QTest::mouseClick(&Box(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_TRUE(Box().hasFocus());
    QTest::keyClick(&Box(), c.Key, c.Modifiers);
    ExpectCorners(c.MinCorner, c.MaxCorner);
    ExpectShownAndTraced();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyStepTest,
    testing::Values(KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, {-1.6, -2}, {2.4, 2}},
                    KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, {-2.4, -2}, {1.6, 2}},
                    KeyCase{"Up", Qt::Key_Up, Qt::NoModifier, {-2, -1.6}, {2, 2.4}},
                    KeyCase{"Down", Qt::Key_Down, Qt::NoModifier, {-2, -2.4}, {2, 1.6}},
                    KeyCase{"Plus", Qt::Key_Plus, Qt::ShiftModifier, {-kIn, -kIn}, {kIn, kIn}},
                    KeyCase{"Equal", Qt::Key_Equal, Qt::NoModifier, {-kIn, -kIn}, {kIn, kIn}},
                    KeyCase{"KeypadPlus", Qt::Key_Plus, Qt::KeypadModifier, {-kIn, -kIn}, {kIn, kIn}},
                    KeyCase{"Minus", Qt::Key_Minus, Qt::NoModifier, {-2.4, -2.4}, {2.4, 2.4}},
                    KeyCase{"KeypadMinus", Qt::Key_Minus, Qt::KeypadModifier, {-2.4, -2.4}, {2.4, 2.4}}),
    [](const testing::TestParamInfo<KeyCase>& testCase) { return testCase.param.Name; });

// In a field the arrows, "-" and Home edit the text, and Tab never stops at the panel.
TEST_F(Navigation, TheFieldsKeepTheirKeys) {
    Activate();
    Wheel(Box(), 264, 264, {0, 120});
    Window->xMaxEdit->setFocus(Qt::OtherFocusReason);
    for (const Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Minus, Qt::Key_Home}) QTest::keyClick(Window->xMaxEdit, key);
    std::string expected = RoundTripText(Domain().MaxCorner()[0]);
    expected.insert(expected.size() - 1, "-");
    EXPECT_EQ(Window->xMaxEdit->Text(), expected);
    EXPECT_DOUBLE_EQ(Domain().MaxCorner()[0], kIn);
    EXPECT_EQ(Box().focusPolicy(), Qt::ClickFocus);
}

TEST_F(Navigation, ResetViewReturnsToTheDomainOfTheLastDraw) {
    Window->xMinEdit->SetText("-3");
    Window->yMaxEdit->SetText("1");
    Draw("x^2+y^2-1;x-y");
    Activate();
    Wheel(Box(), 100, 300, {0, 360});
    Press(Box(), 200, 200);
    Move(Box(), 250, 170);
    Release(Box(), 250, 170);
    QTest::mouseClick(&Box(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_TRUE(Box().hasFocus());
    Retraced();
    Unmodify();
    ASSERT_NE(Domain().MinCorner(), (DomainPoint{-3, -2}));

    QTest::keyClick(&Box(), Qt::Key_Home);
    ExpectCorners({-3, -2}, {2, 1});
    EXPECT_EQ(DomainTexts(), (Texts{"-3", "2", "-2", "1"}));
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{true, true, false, false}));
    EXPECT_TRUE(Window->Workspace.Modified());
}

TEST_F(Navigation, ResetViewAtHomeChangesNothing) {
    Window->ResetView();
    ExpectUnchanged();
}

// The read-out of (330, 429), which is (0.5, -1.25) before any step.
constexpr const char* kReadoutAtHome = "x = 0.500  y = -1.250  f1 = 0.8125000000000  f2 = 1.7500000000000";

// Keys and Reset View move the view under a mouse that stays put: the
// read-out shows what is under it now.
TEST_F(Navigation, TheReadOutFollowsKeyStepsAndResetView) {
    Activate();
    QTest::mouseClick(&Box(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_TRUE(Box().hasFocus());
    Move(Box(), 330, 429, kNoKeys);
    ASSERT_EQ(Window->InfoBar->Text(), kReadoutAtHome);

    QTest::keyClick(&Box(), Qt::Key_Right);
    EXPECT_EQ(Window->InfoBar->Text(), "x = 0.900  y = -1.250  f1 = 1.3725000000000  f2 = 2.1500000000000");
    QTest::keyClick(&Box(), Qt::Key_Equal);
    EXPECT_EQ(Window->InfoBar->Text(),
              ReadoutText(Window->Workspace.Drawing(), Domain().FromPanelToDomain({330, 429})));
    QTest::keyClick(&Box(), Qt::Key_Home);
    EXPECT_EQ(Window->InfoBar->Text(), kReadoutAtHome);
}

TEST_F(Navigation, AfterTheMouseLeftThePanelKeysLeaveTheStatusText) {
    Activate();
    QTest::mouseClick(&Box(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    Move(Box(), 330, 429, kNoKeys);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&Box(), &leave);
    QTest::keyClick(&Box(), Qt::Key_Right);
    EXPECT_EQ(Window->InfoBar->Text(), kReadoutAtHome);
}

// The vertical axis dragged away goes home with Reset View, with no trace
// and nothing to save when the domain is home already.
TEST_F(Navigation, ResetViewBringsMovedAxesHome) {
    constexpr TColor32 kAxes = 0x00CCCCCC;
    Press(Box(), 264, 6);
    Move(Box(), 330, 100);
    Release(Box(), 330, 100);
    ASSERT_EQ(Domain().AxesPoint(), (DomainPoint{0.5, 0}));
    ASSERT_EQ(Panel().Pixel(330, 30), kAxes);

    Window->ResetView();
    EXPECT_EQ(Domain().AxesPoint(), (DomainPoint{0, 0}));
    EXPECT_EQ(Panel().Pixel(264, 30), kAxes);
    EXPECT_NE(Panel().Pixel(330, 30), kAxes);
    ExpectUnchanged();
}

// Enter in a parameter field draws again from the fields: after any number
// of zoom steps they hold the view to the last digit, so it stays, and a
// Draw that changes nothing is no step to undo.
TEST_F(Navigation, EnterInAParameterFieldKeepsTheViewAndRecordsNoStep) {
    Activate();
    // About the origin, so that the axes stay where a Draw puts them.
    for (int notch = 0; notch < 60; ++notch) Wheel(Box(), 264, 264, {0, 120});
    Wheel(Box(), 264, 264, {120, 0});
    ASSERT_TRUE(Window->Workspace.History().CanUndo());
    const TDomainRecord zoomed = Domain();
    ExpectFieldsShowTheDomain();
    TEdit& p = Window->ParamEdit({1, 1});
    p.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&p, Qt::Key_Return);
    EXPECT_EQ(Domain().MinCorner(), zoomed.MinCorner());
    EXPECT_EQ(Domain().MaxCorner(), zoomed.MaxCorner());
    // One Undo takes back the wheel's steps, not a Draw that moved nothing.
    Window->Undo();
    EXPECT_NE(Domain().MinCorner(), zoomed.MinCorner());
}

// Save writes the fields: a view survives Save and Open to the last digit.
TEST_F(Navigation, ASavedViewReadsBackExactly) {
    Activate();
    for (int notch = 0; notch < 25; ++notch) Wheel(Box(), 100, 400, {0, 120});
    Wheel(Box(), 100, 400, {120, 0});
    TTemporaryFolder folder;
    const std::string fileName = folder.File("view.vtl");
    WriteDocument(fileName, Window->Workspace.Texts());
    const TDocument read = ReadDocument(fileName);
    EXPECT_EQ(FieldValue(read.Fields[kFirstDomainField]), Domain().MinCorner()[0]);
    EXPECT_EQ(FieldValue(read.Fields[kFirstDomainField + 1]), Domain().MaxCorner()[0]);
    EXPECT_EQ(FieldValue(read.Fields[kFirstDomainField + 2]), Domain().MinCorner()[1]);
    EXPECT_EQ(FieldValue(read.Fields[kFirstDomainField + 3]), Domain().MaxCorner()[1]);
}

}  // namespace
}  // namespace vantorel
