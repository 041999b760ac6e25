#include <gtest/gtest.h>

#include "tests/workspace/WorkspaceFixture.h"

namespace vantorel {
namespace {

using THistoryTarget = TWorkspace::THistoryTarget;

constexpr std::int32_t kQField = FieldOfParameter({1, 2});

class HistoryTarget : public WorkspaceFixture {
protected:
    void SetUp() override {
        Type(kFormulaField, "x^2+y^2-1-q");
        ASSERT_TRUE(Workspace.Draw());
        Workspace.BeginStep();
        ASSERT_TRUE(Workspace.StepView(TPanStep{10, 0}));
        Workspace.EndStep();
    }
};

// A field's typing comes before the drawing's steps while the drawing has
// not taken it; once taken (or typed back), Undo goes to the drawing.
TEST_F(HistoryTarget, AFieldsEditFirstWhileTheDrawingHasNotTakenIt) {
    EXPECT_EQ(Workspace.UndoTarget(std::nullopt), THistoryTarget::Drawing);
    EXPECT_EQ(Workspace.UndoTarget(kQField), THistoryTarget::Drawing);
    const std::string shown = Workspace.Text(kQField);
    Type(kQField, "0.75");
    EXPECT_EQ(Workspace.UndoTarget(kQField), THistoryTarget::Field);
    // Another field's typing is not this one's.
    EXPECT_EQ(Workspace.UndoTarget(kFirstDomainField), THistoryTarget::Drawing);
    Type(kQField, shown);
    EXPECT_EQ(Workspace.UndoTarget(kQField), THistoryTarget::Drawing);
    Type(kQField, "0.75");
    Workspace.TakeField(kQField);
    EXPECT_EQ(Workspace.UndoTarget(kQField), THistoryTarget::Drawing);
    // A refused text is not the drawing's: the field's undo takes it back.
    Type(kQField, "1+");
    Workspace.TakeField(kQField);
    EXPECT_EQ(Workspace.UndoTarget(kQField), THistoryTarget::Field);
}

// The formula field's text counts as taken when it is the text last drawn.
TEST_F(HistoryTarget, TheFormulaFieldIsTakenWhenDrawn) {
    EXPECT_EQ(Workspace.UndoTarget(kFormulaField), THistoryTarget::Drawing);
    Type(kFormulaField, "x-y");
    EXPECT_EQ(Workspace.UndoTarget(kFormulaField), THistoryTarget::Field);
    ASSERT_TRUE(Workspace.Draw());
    EXPECT_EQ(Workspace.UndoTarget(kFormulaField), THistoryTarget::Drawing);
}

// Redo goes to the field's typing while it is not taken, and when the
// drawing has nothing to redo; else to the drawing.
TEST_F(HistoryTarget, RedoGoesToTheDrawingWhileItHasStepsToRedo) {
    EXPECT_EQ(Workspace.RedoTarget(kQField), THistoryTarget::Field);
    EXPECT_EQ(Workspace.RedoTarget(std::nullopt), THistoryTarget::Drawing);
    Workspace.Undo();
    EXPECT_EQ(Workspace.RedoTarget(kQField), THistoryTarget::Drawing);
    Type(kQField, "0.5");
    EXPECT_EQ(Workspace.RedoTarget(kQField), THistoryTarget::Field);
}

}  // namespace
}  // namespace vantorel
