#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "common/Error.h"
#include "document/DocumentFile.h"
#include "model/DefaultFormulas.h"
#include "tests/document/TemporaryFolder.h"
#include "tests/workspace/WorkspaceFixture.h"

namespace vantorel {
namespace {

constexpr std::int32_t kXMin = kFirstDomainField;
constexpr std::int32_t kXMax = kFirstDomainField + 1;
const std::int32_t kPField = FieldOfParameter({1, 1});
const std::int32_t kFirstTField = FieldOfParameter({2, 1});

TEST_F(WorkspaceFixture, StartsWithTheDefaultFormulasOnTheSquareAndNothingDrawn) {
    EXPECT_EQ(Workspace.Text(kFormulaField), kDefaultFormulas);
    EXPECT_EQ(Workspace.Text(kXMin), "-2");
    EXPECT_EQ(Workspace.Text(kXMax), "2");
    EXPECT_EQ(Workspace.Text(kPField), "0");
    EXPECT_EQ(Workspace.Caption(), kUntitledCaption);
    EXPECT_FALSE(Workspace.Drawing().CurvesValid());
    EXPECT_FALSE(Workspace.Modified());
}

// Each rejected piece is named with where it lies in the text drawn, for
// the field to mark; a text typed since has no marks.
TEST_F(WorkspaceFixture, FormulaMarksNameEachRejectedPieceWhereItLies) {
    EXPECT_TRUE(Workspace.FormulaMarks().empty());
    Type(kFormulaField, "x^2+y^2=1; foo(x)=y;\n y=t*x+");
    ASSERT_TRUE(Workspace.Draw());
    EXPECT_EQ(Workspace.FormulaMarks(),
              (std::vector<TFormulaMark>{
                  {{11, 19}, "Formula 2 (foo(x)=y): You mispelled a function or variable"},
                  {{22, 28}, "Formula 3 (y=t*x+): There is a sintax fault in the formula."}}));
    Type(kFormulaField, "x^2+y^2=1; foo(x)=y;\n y=t*x+1");
    EXPECT_TRUE(Workspace.FormulaMarks().empty());
    Workspace.DrawTyped();
    ASSERT_EQ(Workspace.FormulaMarks().size(), 1u);
    EXPECT_EQ(Workspace.FormulaMarks()[0].Span, (TTextSpan{11, 19}));
}

TEST_F(WorkspaceFixture, DrawTakesTheTypedTextsAndTracesEveryFormula) {
    Type(kFormulaField, "x^2+y^2-1; x-y");
    Type(kXMax, "3");
    ASSERT_TRUE(Workspace.Draw());
    EXPECT_TRUE(Workspace.Drawing().CurvesValid());
    EXPECT_EQ(Workspace.Drawing().Domain().MaxCorner()[0], 3.0);
    EXPECT_EQ(Workspace.Drawing().Formulas().FunctionCount(), 2);
    EXPECT_EQ(Versions(), (std::array<std::uint64_t, kMaxFormulas>{1, 1, 0, 0}));
    EXPECT_GE(Workspace.Drawing().Store().Curve(1).Last, 0);
    EXPECT_GE(Listener.Pictures, 1);
    EXPECT_TRUE(Workspace.Modified());
}

// A Draw that fails tells why, and the curves drawn before stay as they were.
TEST_F(WorkspaceFixture, AFailedDrawTellsItsFaultAndKeepsTheCurves) {
    Type(kFormulaField, "x-y");
    ASSERT_TRUE(Workspace.Draw());
    const auto versions = Versions();
    Type(kXMin, "5");
    EXPECT_FALSE(Workspace.Draw());
    EXPECT_EQ(Listener.Faults, 1);
    EXPECT_FALSE(Listener.Messages.back().empty());
    EXPECT_EQ(Versions(), versions);
    EXPECT_FALSE(Workspace.Drawing().CurvesValid());
}

// A typed value is taken only when it is a finite constant; a refused one
// marks its field, tells the field's name and changes nothing.
TEST_F(WorkspaceFixture, TakenFieldsChangeTheDrawingAndRefusedOnesAreMarked) {
    Type(kFormulaField, "x-p; y-t");
    ASSERT_TRUE(Workspace.Draw());
    const auto drawn = Versions();

    Type(kPField, "1/0");
    Workspace.TakeField(kPField);
    EXPECT_TRUE(Workspace.Refused(kPField));
    EXPECT_EQ(Listener.Messages.back(), "p = 1/0 is not taken: The value is not defined");
    EXPECT_EQ(Listener.Faults, 1);
    EXPECT_EQ(Versions(), drawn);

    // p is used by formula 1 alone.
    Type(kPField, "pi/4");
    Workspace.TakeField(kPField);
    EXPECT_FALSE(Workspace.Refused(kPField));
    EXPECT_DOUBLE_EQ(Workspace.Drawing().ParamValue().Value(1, 1), 0.7853981633974483);
    EXPECT_EQ(Versions(), (std::array<std::uint64_t, kMaxFormulas>{drawn[0] + 1, drawn[1], 0, 0}));
    // The field keeps the text as typed.
    EXPECT_EQ(Workspace.Text(kPField), "pi/4");
}

// A value set by a control shows in its field as a meter writes it.
TEST_F(WorkspaceFixture, ASetParameterShowsItsValueInItsField) {
    Workspace.SetParameter({2, 1}, 0.123456789);
    EXPECT_EQ(Workspace.Text(kFirstTField), "0.12345");
    EXPECT_TRUE(Listener.Fields.test(static_cast<std::size_t>(kFirstTField)));
    EXPECT_TRUE(Workspace.Modified());
}

TEST_F(WorkspaceFixture, UndoShowsTheValuesTakenBackInTheirFields) {
    Type(kFormulaField, "x-y");
    ASSERT_TRUE(Workspace.Draw());
    Workspace.BeginStep();
    ASSERT_TRUE(Workspace.StepView(TPanStep{10, 0}));
    Workspace.EndStep();
    Listener.Fields.reset();
    Workspace.Undo();
    EXPECT_EQ(Workspace.Drawing().Domain().MinCorner()[0], -2.0);
    EXPECT_EQ(Workspace.Text(kXMin), "-2");
    EXPECT_TRUE(Listener.Fields.test(static_cast<std::size_t>(kXMin)));
    EXPECT_FALSE(Listener.Fields.test(static_cast<std::size_t>(kPField)));
}

class WorkspaceDocument : public WorkspaceFixture {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string fileName = Folder.File(name);
        std::ofstream(fileName, std::ios::binary) << text;
        return fileName;
    }

    TTemporaryFolder Folder;
};

// Open reads the whole document before anything changes: a bad one leaves
// the texts, the drawing, the name and the history as they were.
TEST_F(WorkspaceDocument, AnOpenThatFailsChangesNothing) {
    Type(kFormulaField, "x-y");
    ASSERT_TRUE(Workspace.Draw());
    const TDocument texts = Workspace.Texts();
    const auto versions = Versions();
    const std::string bad = Write("bad.vtl", "not a document\n");
    EXPECT_FALSE(Workspace.Open(bad));
    EXPECT_EQ(Workspace.Texts(), texts);
    EXPECT_EQ(Versions(), versions);
    EXPECT_EQ(Workspace.FileName(), "");
    EXPECT_EQ(Workspace.Caption(), kUntitledCaption);
    EXPECT_TRUE(Workspace.Modified());
    EXPECT_EQ(Listener.Faults, 1);
}

// A document saved and opened again gives the same texts and drawing,
// names the workspace and starts a new history.
TEST_F(WorkspaceDocument, ASavedDocumentOpensAsItWasSaved) {
    Type(kFormulaField, "x^2+y^2-p");
    Type(kXMax, "3");
    Type(kPField, "0.5");
    Workspace.TakeField(kPField);
    ASSERT_TRUE(Workspace.Draw());
    const TDocument texts = Workspace.Texts();
    const std::string fileName = Folder.File("circle.vtl");
    Workspace.SaveAs(fileName);
    EXPECT_FALSE(Workspace.Modified());
    EXPECT_EQ(Workspace.Caption(), "circle");

    TWorkspace other;
    ASSERT_TRUE(other.Open(fileName));
    EXPECT_EQ(other.Texts(), texts);
    EXPECT_EQ(other.FileName(), fileName);
    EXPECT_EQ(other.Caption(), "circle");
    EXPECT_FALSE(other.Modified());
    EXPECT_FALSE(other.History().CanUndo());
    EXPECT_EQ(other.Drawing().ParamValue().Value(1, 1), 0.5);
    EXPECT_EQ(other.Drawing().Domain().MaxCorner()[0], 3.0);
    EXPECT_GE(other.Drawing().Store().Curve(1).Last, 0);
}

TEST_F(WorkspaceDocument, ASaveThatFailsLeavesTheDocumentModified) {
    Type(kFormulaField, "x-y");
    EXPECT_THROW(Workspace.SaveAs(Folder.File("missing/folder/doc.vtl")), Error);
    EXPECT_TRUE(Workspace.Modified());
    EXPECT_EQ(Workspace.FileName(), "");
}

}  // namespace
}  // namespace vantorel
