#include <gtest/gtest.h>

#include <QTest>

#include <array>
#include <chrono>
#include <string>

#include "model/FieldValue.h"
#include "model/MeterScale.h"
#include "platform/UserSettings.h"
#include "tests/viewer/MenuItems.h"
#include "tests/viewer/WindowFixture.h"

namespace vantorel {
namespace {

using TClock = TDrawingHistory::TClock;
using std::chrono::milliseconds;

constexpr TParamAddress kOwnT{2, 1};

// A circle of radius sqrt(t), t ranging over 1..3; the window's clock is the
// test's, so that frames come at the times the test sets.
class PlayWindow : public WindowFixture {
protected:
    void SetUp() override {
        ForgetUserSetting(TUserSetting::AnimationBackAndForth);
        ForgetUserSetting(TUserSetting::AnimationSweepSeconds);
        WindowFixture::SetUp();
        Window->Clock = [this] { return Now; };
        Draw("x^2+y^2-t");
        ASSERT_TRUE(Window->Workspace.SetRange(kOwnT, TRangeTexts{"1", "3", ""}));
        Window->Workspace.SetParameter(kOwnT, 1);
        Unmodify();
    }

    void TearDown() override {
        ForgetUserSetting(TUserSetting::AnimationBackAndForth);
        ForgetUserSetting(TUserSetting::AnimationSweepSeconds);
    }

    // The frame at `ms` after the start, with its trace ended.
    void FrameAt(std::int64_t ms) {
        Now = TClock::time_point{} + milliseconds(ms);
        Window->PlayFrame();
        Window->Workspace.FinishTracing();
    }

    void CurvesBoxMove(std::int32_t x, std::int32_t y) {
        TPaintBox32& box = *Window->CurvesBox;
        box.OnMouseMove(box, {}, x, y);
        QCoreApplication::sendPostedEvents();
    }

    TClock::time_point Now{};
};

// The play button starts the motion: each frame moves the value, its
// field, its meter and its curve, and none is a change of the document;
// the same button stops it where it is, a change that Undo takes back.
TEST_F(PlayWindow, ThePlayButtonMovesTheValueUntilItStopsIt) {
    const auto before = Polylines(1);
    Window->PlayButton(kOwnT).click();
    EXPECT_EQ(Window->PlayButton(kOwnT).text().toStdString(), "||");
    // The default sweep takes 4 s: a second is a quarter of the range.
    FrameAt(1000);
    EXPECT_DOUBLE_EQ(Window->ParamValue(kOwnT), 1.5);
    EXPECT_EQ(Window->ParamEdit(kOwnT).Text(), "1.50000");
    EXPECT_EQ(Window->MeterPos(kOwnT), MeterColumn(1.5, Window->Workspace.Range(kOwnT)));
    EXPECT_NE(Polylines(1), before);
    EXPECT_FALSE(Window->Workspace.Modified());

    FrameAt(2000);
    Window->PlayButton(kOwnT).click();
    EXPECT_EQ(Window->PlayButton(kOwnT).text().toStdString(), "\u25B6");
    FrameAt(3000);
    EXPECT_DOUBLE_EQ(Window->ParamValue(kOwnT), 2.0);
    EXPECT_TRUE(Window->Workspace.Modified());
    Window->Undo();
    EXPECT_EQ(Window->ParamValue(kOwnT), 1.0);
}

// Ctrl+Space in a parameter's field plays it; the menu's choices set the
// turn and the pace, and are kept for the next run.
TEST_F(PlayWindow, TheKeyPlaysTheFocusedParameterAtTheChosenPace) {
    Activate();
    Window->ParamEdit(kOwnT).setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(Window->ParamEdit(kOwnT).hasFocus());
    QTest::keyClick(&Window->ParamEdit(kOwnT), Qt::Key_Space, Qt::ControlModifier);
    ASSERT_TRUE(Window->Workspace.Playing(kOwnT));

    MenuItem(*Window, {"View", "Animation", "Back and Forth"}).trigger();
    MenuItem(*Window, {"View", "Animation", "A Sweep in 2 s"}).trigger();
    EXPECT_TRUE(AnimationBackAndForthChosen());
    EXPECT_EQ(AnimationSweepSecondsChosen(), 2.0);
    // From 1 at 0 s, a sweep of 2 s: at the top after 2 s, back at 1 after 4 s.
    FrameAt(2000);
    EXPECT_DOUBLE_EQ(Window->ParamValue(kOwnT), 3.0);
    FrameAt(3000);
    EXPECT_DOUBLE_EQ(Window->ParamValue(kOwnT), 2.0);
}

// The read-out under a pointer that stays follows the playing value.
TEST_F(PlayWindow, TheReadOutFollowsThePlayingValue) {
    // Panel pixel (396, 264) is the point (1, 0): f1 = 1 - t.
    CurvesBoxMove(396, 264);
    Window->PlayButton(kOwnT).click();
    FrameAt(1000);
    EXPECT_NE(Window->InfoBar->Text().find("f1 = -0.5"), std::string::npos) << Window->InfoBar->Text();
    FrameAt(2000);
    EXPECT_NE(Window->InfoBar->Text().find("f1 = -1"), std::string::npos) << Window->InfoBar->Text();
}

// A drag of the playing parameter's meter stops the play first.
TEST_F(PlayWindow, TakingTheMeterInHandStopsThePlay) {
    Window->PlayButton(kOwnT).click();
    FrameAt(1000);
    TPaintBox32& meter = Window->ParamMeter(kOwnT);
    meter.OnMouseDown(meter, TMouseButton::Left, {false, false, true}, Window->MeterPos(kOwnT), 8);
    EXPECT_FALSE(Window->Workspace.Playing(kOwnT));
    meter.OnMouseUp(meter, TMouseButton::Left, {}, Window->MeterPos(kOwnT), 8);
    FrameAt(2000);
    EXPECT_DOUBLE_EQ(Window->ParamValue(kOwnT), 1.5);
}

// Two parameters play, the panel is panned and both are stopped: each stop
// is one step back to the value its play started from, and the pan one
// step back to the view, with the values as they were before either played.
TEST_F(PlayWindow, EachStopIsUndoneToTheValueItsPlayStartedFrom) {
    constexpr TParamAddress kP{1, 1};
    const double p = Window->ParamValue(kP);
    const auto domain = [this] {
        return std::array<std::string, 4>{Window->xMinEdit->Text(), Window->xMaxEdit->Text(),
                                          Window->yMinEdit->Text(), Window->yMaxEdit->Text()};
    };
    const std::array<std::string, 4> start = domain();
    Window->PlayButton(kP).click();
    Window->PlayButton(kOwnT).click();
    FrameAt(700);
    TPaintBox32& panel = *Window->CurvesBox;
    panel.OnMouseDown(panel, TMouseButton::Left, {true, false, true}, 100, 100);
    FrameAt(900);
    panel.OnMouseMove(panel, {true, false, true}, 150, 130);
    QCoreApplication::sendPostedEvents();
    FrameAt(1100);
    panel.OnMouseUp(panel, TMouseButton::Left, {}, 150, 130);
    FrameAt(1300);
    Window->PlayButton(kP).click();
    FrameAt(1500);
    Window->PlayButton(kOwnT).click();
    const double stoppedP = Window->ParamValue(kP);
    ASSERT_NE(stoppedP, p);
    ASSERT_NE(Window->ParamValue(kOwnT), 1.0);

    Window->Undo();
    EXPECT_EQ(Window->ParamValue(kOwnT), 1.0);
    EXPECT_EQ(Window->ParamValue(kP), stoppedP);
    Window->Undo();
    EXPECT_EQ(Window->ParamValue(kP), p);
    EXPECT_NE(domain(), start);
    Window->Undo();
    EXPECT_EQ(FieldValue(domain()[0]), FieldValue(start[0]));
    EXPECT_EQ(FieldValue(domain()[3]), FieldValue(start[3]));
    EXPECT_EQ(Window->ParamValue(kP), p);
    EXPECT_EQ(Window->ParamValue(kOwnT), 1.0);
    // Further back: the range and the value of t set before the play.
    Window->Undo();
    Window->Undo();
    EXPECT_EQ(Window->ParamValue(kP), p);
}

}  // namespace
}  // namespace vantorel
