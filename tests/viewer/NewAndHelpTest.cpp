#include <QMenuBar>
#include <QTest>

#include "export/ImagesToSave.h"
#include "platform/UserSettings.h"
#include "tests/viewer/DocumentWindowFixture.h"
#include "tests/viewer/PanelPixels.h"
#include "model/DefaultFormulas.h"

namespace vantorel {
namespace {

class NewAndHelp : public DocumentWindowFixture {
protected:
    void SetUp() override {
        DocumentWindowFixture::SetUp();
        ForgetUserSetting(TUserSetting::LastFolder);
    }
    void TearDown() override {
        ForgetUserSetting(TUserSetting::LastFolder);
        DocumentWindowFixture::TearDown();
    }

    QAction& Item(const QString& menuCaption, const QString& caption) {
        for (QAction* menu : Window->menuBar()->actions())
            if (menu->text() == menuCaption)
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == caption) return *item;
        throw std::runtime_error("no menu item " + caption.toStdString());
    }
};

TEST_F(NewAndHelp, NewAsksTheSaveQuestionAndStartsAgain) {
    Activate();
    const std::vector<TColor32> freshPanel = PixelsOf(Panel());
    Draw("x^2+y^2-1");
    ASSERT_TRUE(Window->Workspace.SetRange({1, 1}, TRangeTexts{"0", "1", ""}));
    EditTheFormulas();
    const std::string q = Window->ParamEdit({1, 2}).Text();

    Desktop.AnswerConfirm(TModalResult::Cancel);
    QTest::keyClick(Window.get(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Desktop.ConfirmQuestions, std::vector<std::string>{"Save changes made to Vantorel before starting a new document?"});
    EXPECT_EQ(Window->fEdit->Text(), "x^2+y^2-1 ");

    Desktop.AnswerConfirm(TModalResult::No);
    QTest::keyClick(Window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Window->fEdit->Text(), kDefaultFormulas);
    EXPECT_EQ(Window->xMinEdit->Text(), "-2");
    EXPECT_NE(Window->ParamEdit({1, 2}).Text(), q);
    EXPECT_EQ(Window->ParamEdit({1, 2}).Text().size(), 7u);
    EXPECT_FALSE(Window->Workspace.Drawn());
    EXPECT_EQ(Window->FunctionCount(), -1);
    EXPECT_FALSE(Window->Workspace.Range({1, 1}));
    EXPECT_FALSE(Window->Workspace.Modified());
    EXPECT_FALSE(Window->Workspace.History().CanUndo());
    EXPECT_EQ(Window->ShownCaption(), "Vantorel");
    EXPECT_FALSE(Window->CurvesBox->Note().empty());
    EXPECT_EQ(Polylines(1).size(), 0u);
    EXPECT_EQ(PixelsOf(Panel()), freshPanel);

    // Nothing changed since: no question.
    QTest::keyClick(Window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 2u);
}

TEST_F(NewAndHelp, NewForgetsTheDocumentsFile) {
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();
    Window->NewDocument();
    EXPECT_EQ(Window->Workspace.FileName(), "");
    EXPECT_EQ(Window->Caption(), "Vantorel");
}

TEST_F(NewAndHelp, AboutTellsTheVersionAndTheLicence) {
    Item("&Help", "&About Vantorel2D...").trigger();
    ASSERT_EQ(Desktop.Abouts.size(), 1u);
    EXPECT_EQ(Desktop.Abouts[0].first, "About Vantorel2D");
    EXPECT_NE(Desktop.Abouts[0].second.find("Vantorel2D " VANTOREL_VERSION), std::string::npos);
    EXPECT_NE(Desktop.Abouts[0].second.find("Licence: MIT"), std::string::npos);
}

TEST_F(NewAndHelp, F1ShowsTheManual) {
    Activate();
    QTest::keyClick(Window.get(), Qt::Key_F1);
    ASSERT_NE(Window->Manual.Current(), nullptr);
    EXPECT_TRUE(Window->Manual.Current()->isVisible());
}

TEST_F(NewAndHelp, ExitingWhileAnAnimationIsSavedAsksWhetherToGiveItUp) {
    Activate();
    Draw("x^2+y^2-1-p");
    Unmodify();
    Desktop.AnswerAnimation([](TAnimationFields& fields) { fields = {0, "0", "1", "1000", "60", true}; });
    Desktop.AnswerSave(Folder.File("long.gif"));
    Window->SaveAnimation();
    ASSERT_TRUE(Window->AnimationSaving.Running());

    Desktop.AnswerConfirm(TModalResult::No);
    Window->ExecuteQuit();
    ASSERT_EQ(Desktop.ConfirmQuestions.size(), 1u);
    EXPECT_NE(Desktop.ConfirmQuestions[0].find("Give it up"), std::string::npos);
    EXPECT_TRUE(Window->isVisible());
    EXPECT_TRUE(Window->AnimationSaving.Running());

    Desktop.AnswerConfirm(TModalResult::Yes);
    Window->ExecuteQuit();
    EXPECT_FALSE(Window->isVisible());
    Window->AnimationSaving.Stop();
}

// Open, Save As and the export dialog start where the last file was chosen.
TEST_F(NewAndHelp, FileDialogsStartInTheLastFolderUsed) {
    Desktop.AnswerSave(Folder.File("curve"));
    Window->SaveAs();
    ASSERT_EQ(Desktop.SaveQuestions.size(), 1u);
    EXPECT_EQ(Desktop.SaveQuestions[0].Folder, "");
    EXPECT_EQ(LastFolderUsed(), Folder.Path.string());

    Desktop.CancelOpen();
    Window->Open();
    ASSERT_EQ(Desktop.OpenQuestions.size(), 1u);
    EXPECT_EQ(Desktop.OpenQuestions[0].Folder, Folder.Path.string());

    TImagesToSave images(Window.get(), Desktop, [this] { return Window->PageToExport(); }, [](const std::string&) {});
    Desktop.CancelSave();
    images.OKButton->click();
    ASSERT_EQ(Desktop.SaveQuestions.size(), 2u);
    EXPECT_EQ(Desktop.SaveQuestions[1].Folder, Folder.Path.string());
}

}  // namespace
}  // namespace vantorel
