#include <gtest/gtest.h>

#include <chrono>
#include <numbers>

#include "tests/document/TemporaryFolder.h"
#include "tests/workspace/WorkspaceFixture.h"

namespace vantorel {
namespace {

using TClock = TDrawingHistory::TClock;
using std::chrono::milliseconds;

constexpr TParamAddress kOwnT{2, 1};
const TClock::time_point kStart{};

// A circle of radius sqrt(t) and a line that uses no parameter.
class WorkspaceMotion : public WorkspaceFixture {
protected:
    void SetUp() override {
        Type(kFormulaField, "x^2+y^2-t; x-y");
        ASSERT_TRUE(Workspace.Draw());
        ASSERT_TRUE(Workspace.SetRange(kOwnT, TRangeTexts{"1", "3", ""}));
        Workspace.SetParameter(kOwnT, 1);
        Workspace.SaveAs(Folder.File("saved.vtl"));
        Workspace.SetMotion({TMotionMode::Loop, 2.0}, kStart);
    }

    double T() const { return Workspace.Drawing().ParamValue().Value(2, 1); }

    TTemporaryFolder Folder;
};

// Frames move the value through the range and retrace the formulas that
// use it, showing the value in its field; none is a change of the document.
TEST_F(WorkspaceMotion, FramesMoveTheValueAndRetraceItsFormulasOnly) {
    Workspace.Play(kOwnT, kStart);
    EXPECT_TRUE(Workspace.Playing(kOwnT));
    const auto before = Versions();
    Workspace.PlayFrame(kStart + milliseconds(500));
    EXPECT_DOUBLE_EQ(T(), 1.5);
    EXPECT_EQ(Workspace.Text(FieldOfParameter(kOwnT)), "1.50000");
    EXPECT_EQ(Versions()[0], before[0] + 1);
    EXPECT_EQ(Versions()[1], before[1]);
    Workspace.PlayFrame(kStart + milliseconds(1000));
    EXPECT_DOUBLE_EQ(T(), 2.0);
    EXPECT_FALSE(Workspace.Modified());
}

// Stopped, the value stays where it is: a change, undone in one step back
// to the value the play started from.
TEST_F(WorkspaceMotion, PauseKeepsTheValueAsOneStepOfTheHistory) {
    Workspace.Play(kOwnT, kStart);
    Workspace.PlayFrame(kStart + milliseconds(500));
    Workspace.PlayFrame(kStart + milliseconds(900));
    Workspace.Pause(kOwnT);
    EXPECT_FALSE(Workspace.Playing(kOwnT));
    EXPECT_DOUBLE_EQ(T(), 1.9);
    EXPECT_TRUE(Workspace.Modified());
    Workspace.Undo();
    EXPECT_EQ(T(), 1.0);
    Workspace.Redo();
    EXPECT_DOUBLE_EQ(T(), 1.9);
}

// Undo while playing stops the play and takes it back; a typed value stops
// it where the value is typed.
TEST_F(WorkspaceMotion, UndoAndATypedValueStopThePlay) {
    Workspace.Play(kOwnT, kStart);
    Workspace.PlayFrame(kStart + milliseconds(500));
    Workspace.Undo();
    EXPECT_FALSE(Workspace.Playing(kOwnT));
    EXPECT_EQ(T(), 1.0);

    Workspace.Play(kOwnT, kStart);
    Workspace.PlayFrame(kStart + milliseconds(500));
    Type(FieldOfParameter(kOwnT), "2.75");
    Workspace.TakeField(FieldOfParameter(kOwnT));
    EXPECT_FALSE(Workspace.Playing(kOwnT));
    Workspace.PlayFrame(kStart + milliseconds(700));
    EXPECT_EQ(T(), 2.75);
}

// Several parameters play at once, each through its own range.
TEST_F(WorkspaceMotion, SeveralParametersPlayAtOnce) {
    Workspace.SetParameter({1, 1}, 0);
    Workspace.Play(kOwnT, kStart);
    Workspace.Play({1, 1}, kStart);
    Workspace.PlayFrame(kStart + milliseconds(1000));
    EXPECT_DOUBLE_EQ(T(), 2.0);
    EXPECT_DOUBLE_EQ(Workspace.Drawing().ParamValue().Value(1, 1), std::numbers::pi);
}

}  // namespace
}  // namespace vantorel
