#include <filesystem>

#include "document/DocumentLayout.h"

#include "tests/viewer/DocumentWindowFixture.h"

namespace vantorel {
namespace {

struct CloseCase {
    const char* Name;
    // Drawn before the change, or nullptr for no Draw at all.
    const char* Formulas;
    // Yes is the answer that leads on to the save dialog, so the rows with No or Cancel carry
    // TSaveAnswer::NotAsked.
    TModalResult Answer;
    TSaveAnswer Save;
    bool Closed;
};

class CloseQuestion : public DocumentWindowFixture, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, DecidesWhetherTheWindowCloses) {
    const CloseCase& c = GetParam();
    if (c.Formulas) Draw(c.Formulas);
    // The typed space marks the document as changed in all rows, also where nothing was drawn, so
    // exactly one confirm question is due.
    EditTheFormulas();
    Desktop.AnswerConfirm(c.Answer);
    if (c.Save == TSaveAnswer::Named) Desktop.AnswerSave(Folder.File("copy.vtl"));
    if (c.Save == TSaveAnswer::Cancelled) Desktop.CancelSave();
    Window->ExecuteQuit();
    ASSERT_EQ(Desktop.ConfirmQuestions.size(), 1u);
    EXPECT_EQ(Desktop.ConfirmQuestions[0], "Save changes made to Vantorel before exiting?");
    EXPECT_EQ(Desktop.SaveQuestions.size(), c.Save == TSaveAnswer::NotAsked ? 0u : 1u);
    EXPECT_EQ(std::filesystem::exists(Folder.File("copy.vtl")), c.Save == TSaveAnswer::Named);
    EXPECT_EQ(Window->isVisible(), !c.Closed);
}

// Saving does not hinge on a valid picture: with no Draw, or after "x+" failed to draw, Yes still
// writes copy.vtl and closes. Dismissing the save dialog after Yes keeps the window open, just as
// Cancel does. The row names become part of the test names, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseQuestion,
    testing::Values(CloseCase{"YesSaves", "x", TModalResult::Yes, TSaveAnswer::Named, true},
                    CloseCase{"YesThenSaveCancelled", "x", TModalResult::Yes, TSaveAnswer::Cancelled, false},
                    CloseCase{"YesBeforeAnyDrawSaves", nullptr, TModalResult::Yes, TSaveAnswer::Named, true},
                    CloseCase{"YesAfterAFailedDrawSaves", "x+", TModalResult::Yes, TSaveAnswer::Named, true},
                    CloseCase{"No", nullptr, TModalResult::No, TSaveAnswer::NotAsked, true},
                    CloseCase{"Cancel", "x", TModalResult::Cancel, TSaveAnswer::NotAsked, false}),
    [](const testing::TestParamInfo<CloseCase>& testCase) { return std::string(testCase.param.Name); });

class Closing : public DocumentWindowFixture {};

TEST_F(Closing, AFreshStartWithNothingTouchedClosesAtOnce) {
    Window->ExecuteQuit();
    EXPECT_TRUE(Desktop.ConfirmQuestions.empty());
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(Closing, DrawingIsNoChange) {
    Window->DrawIt->click();
    Window->close();
    EXPECT_TRUE(Desktop.ConfirmQuestions.empty());
    EXPECT_FALSE(Window->isVisible());
}

// After an Open, typing into the formula text, drawing it and pressing
// Ctrl+Q asks the question: the edited formulas are not lost without a word.
TEST_F(Closing, AnEditedAndDrawnFormulaIsAskedAboutOnCtrlQ) {
    const std::vector<std::string> fields{"x-y", "-1", "1", "-1", "1", "0", "0", "0", "0", "0", "0",
                                          "0",   "0",  "0", "0",  "0", "0", "0", "0", "0", "0"};
    OpenAfterNo(WriteLines("opened.vtl", Concatenated(kHeader, fields)));
    ASSERT_FALSE(Window->Workspace.Modified());
    Activate();
    Window->fEdit->setFocus(Qt::OtherFocusReason);
    Window->fEdit->selectAll();
    QTest::keyClicks(Window->fEdit, "x^2+y^2-1");
    Window->DrawIt->click();
    ASSERT_TRUE(Window->Workspace.Drawn());
    Desktop.AnswerConfirm(TModalResult::Cancel);
    QTest::keyClick(Window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 1u);
    EXPECT_TRUE(Window->isVisible());
}

// "Yes" writes to the document's own file without asking for a name, then closes.
TEST_F(Closing, YesSavesToTheDocumentsOwnFile) {
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();
    EditTheFormulas();
    Desktop.AnswerConfirm(TModalResult::Yes);
    Window->ExecuteQuit();
    EXPECT_EQ(Desktop.SaveQuestions.size(), 1u);
    EXPECT_EQ(FileLines(Folder.File("curve.vtl"))[kHeaderLines + kFormulaField], StripLineBreaks(Window->fEdit->Text()));
    EXPECT_FALSE(Window->Workspace.Modified());
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(Closing, YesSavesToTheOpenedFile) {
    const std::vector<std::string> fields{"x-y", "-1", "1", "-1", "1", "0", "0", "0", "0", "0", "0",
                                          "0",   "0",  "0", "0",  "0", "0", "0", "0", "0", "0"};
    const std::string fileName = WriteLines("opened.vtl", Concatenated(kHeader, fields));
    OpenAfterNo(fileName);
    EditTheFormulas();
    Desktop.AnswerConfirm(TModalResult::Yes);
    Window->ExecuteQuit();
    EXPECT_TRUE(Desktop.SaveQuestions.empty());
    // The trailing space is the one EditTheFormulas typed: the memo's current text is saved,
    // although it was not drawn again.
    EXPECT_EQ(FileLines(fileName)[kHeaderLines + kFormulaField], "x-y ");
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(Closing, AfterASaveAsksNothing) {
    Window->DrawIt->click();
    EditTheFormulas();
    Desktop.AnswerSave(Folder.File("curve"));
    Window->Save();
    Window->close();
    EXPECT_TRUE(Desktop.ConfirmQuestions.empty());
    EXPECT_FALSE(Window->isVisible());
}

// The question says "Vantorel" while the document has no file and "curve" once it is saved under
// that name. The change here is a domain bound, so this also shows that edits outside the formula
// text count.
TEST_F(Closing, QuestionNamesTheDocumentByItsCaption) {
    Window->DrawIt->click();
    EditTheFormulas();
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();
    Window->xMaxEdit->SetText("3");
    // As typed: the field's text was edited.
    Window->xMaxEdit->setModified(true);
    Window->EditingDone(*Window->xMaxEdit);
    Desktop.AnswerConfirm(TModalResult::Cancel);
    Window->close();
    ASSERT_EQ(Desktop.ConfirmQuestions.size(), 1u);
    EXPECT_EQ(Desktop.ConfirmQuestions[0], "Save changes made to curve before exiting?");
    EXPECT_TRUE(Window->isVisible());
}

}  // namespace
}  // namespace vantorel
