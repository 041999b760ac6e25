#include <gtest/gtest.h>

#include <string>

#include "document/DocumentFile.h"
#include "tests/document/TemporaryFolder.h"
#include "tests/workspace/WorkspaceFixture.h"

namespace vantorel {
namespace {

constexpr TParamAddress kOwnT{2, 1};

class WorkspaceRanges : public WorkspaceFixture {
protected:
    void SetUp() override {
        Type(kFormulaField, "x^2+y^2-t");
        ASSERT_TRUE(Workspace.Draw());
        Workspace.SaveAs(Folder.File("saved.vtl"));
    }

    TTemporaryFolder Folder;
};

// A range is a change of the document and a step of the history; the value
// stays, and the meter is told to follow.
TEST_F(WorkspaceRanges, ARangeIsAChangeOfTheDocumentThatUndoTakesBack) {
    const double value = Workspace.Drawing().ParamValue().Value(2, 1);
    Listener.Fields.reset();
    ASSERT_TRUE(Workspace.SetRange(kOwnT, TRangeTexts{"0", "2pi", "pi/4"}));
    EXPECT_TRUE(Workspace.Modified());
    ASSERT_TRUE(Workspace.Range(kOwnT));
    EXPECT_EQ(Workspace.Range(kOwnT)->Texts.Max, "2pi");
    EXPECT_EQ(Workspace.Texts().Ranges[static_cast<std::size_t>(ListPosition(kOwnT))], (TRangeTexts{"0", "2pi", "pi/4"}));
    EXPECT_TRUE(Listener.Fields.test(static_cast<std::size_t>(FieldOfParameter(kOwnT))));
    EXPECT_EQ(Workspace.Drawing().ParamValue().Value(2, 1), value);

    Workspace.Undo();
    EXPECT_FALSE(Workspace.Range(kOwnT));
    EXPECT_FALSE(Workspace.Texts().Ranges[static_cast<std::size_t>(ListPosition(kOwnT))]);
    Workspace.Redo();
    EXPECT_TRUE(Workspace.Range(kOwnT));
}

TEST_F(WorkspaceRanges, ARefusedRangeIsToldAndChangesNothing) {
    EXPECT_FALSE(Workspace.SetRange(kOwnT, TRangeTexts{"1", "0", ""}));
    EXPECT_FALSE(Workspace.Range(kOwnT));
    EXPECT_FALSE(Workspace.Modified());
    ASSERT_FALSE(Listener.Messages.empty());
    EXPECT_EQ(Listener.Messages.back(),
              "The range of t of the first function: The minimum of a range must be less than its maximum");
    EXPECT_EQ(Listener.Faults, 1);
}

// Saved and opened again, the ranges come back as typed; a document without
// any opens without any.
TEST_F(WorkspaceRanges, RangesAreSavedAndOpenedWithTheDocument) {
    Workspace.SetRange({1, 2}, TRangeTexts{"-1", "1", ""});
    Workspace.SaveAs(Folder.File("ranges.vtl"));
    TWorkspace other;
    ASSERT_TRUE(other.Open(Folder.File("ranges.vtl")));
    ASSERT_TRUE(other.Range({1, 2}));
    EXPECT_EQ(other.Range({1, 2})->Min, -1);
    EXPECT_FALSE(other.Modified());
    ASSERT_TRUE(other.Open(Folder.File("saved.vtl")));
    EXPECT_FALSE(other.Range({1, 2}));
}

}  // namespace
}  // namespace vantorel
