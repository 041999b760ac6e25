#include <QTest>

#include "tests/document/FileSizeLimit.h"
#include "tests/viewer/DocumentWindowFixture.h"

namespace vantorel {
namespace {

class ModifiedMark : public DocumentWindowFixture {
protected:
    // The caption as the title bar shows it, and whether Qt marks it.
    void ExpectCaption(const std::string& shown) {
        EXPECT_EQ(Window->ShownCaption(), shown);
        EXPECT_EQ(Window->isWindowModified(), shown.ends_with("*"));
    }

    void TypeInP(const std::string& text) {
        Window->ParamEdit({1, 1}).SetText(text);
        Window->ParamEdit({1, 1}).setModified(true);
        Window->EditingDone(Window->ParamEdit({1, 1}));
    }
};

TEST_F(ModifiedMark, TheCaptionMarksAnUnsavedDocumentUntilItIsSaved) {
    ExpectCaption("Vantorel");
    Window->DrawIt->click();
    ExpectCaption("Vantorel");
    EditTheFormulas();
    ExpectCaption("Vantorel*");
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();
    ExpectCaption("curve");
    TypeInP("0.25");
    ExpectCaption("curve*");
    Window->Save();
    ExpectCaption("curve");
}

TEST_F(ModifiedMark, UndoBackToTheSavedStateClearsTheMarkAndRedoSetsIt) {
    Window->DrawIt->click();
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();
    TypeInP("0.25");
    TypeInP("0.5");
    ExpectCaption("curve*");
    Window->Undo();
    ExpectCaption("curve*");
    Window->Undo();
    ExpectCaption("curve");
    EXPECT_FALSE(Window->Workspace.Modified());
    Window->Redo();
    ExpectCaption("curve*");
}

TEST_F(ModifiedMark, OpeningADocumentShowsItUnmarked) {
    EditTheFormulas();
    OpenAfterNo(WriteCircle("circle.vtl", "1"));
    ExpectCaption("circle");
}

TEST_F(ModifiedMark, CtrlSSaysWhereTheDocumentWasSaved) {
    Activate();
    Window->DrawIt->click();
    EditTheFormulas();
    Desktop.AnswerSave(Folder.File("curve"));
    QTest::keyClick(Window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Window->InfoBar->Text(), "Saved curve.vtl");
    TypeInP("0.25");
    QTest::keyClick(Window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Window->InfoBar->Text(), "Saved curve.vtl");
    EXPECT_EQ(FileLines(Folder.File("curve.vtl"))[8], "0.25");
    EXPECT_TRUE(Desktop.Messages.empty());
}

// Nothing was changed yet, but the document has no file: Save names one.
TEST_F(ModifiedMark, SaveInAFreshWindowAsksForAName) {
    ASSERT_FALSE(Window->Workspace.Modified());
    Desktop.AnswerSave(Folder.File("fresh"));
    Window->Save();
    EXPECT_EQ(Desktop.SaveQuestions.size(), 1u);
    EXPECT_EQ(FileLines(Folder.File("fresh.vtl")).size(), kDefaultWindowLines);
    ExpectCaption("fresh");
}

TEST_F(ModifiedMark, AFailedSaveIsAMessageBox) {
    Window->DrawIt->click();
    EditTheFormulas();
    Desktop.AnswerSave(Folder.File("curve"));
    {
        const TFileSizeLimit limit(16);
        Window->Save();
    }
    const std::string message = "Cannot save \"" + Folder.File("curve.vtl") + "\": File too large";
    EXPECT_EQ(Desktop.Messages, std::vector<std::string>{message});
    EXPECT_EQ(Window->InfoBar->Text(), message);
    ExpectCaption("Vantorel*");
}

}  // namespace
}  // namespace vantorel
