#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <utility>

#include "document/DocumentFile.h"
#include "export/ImagesToSave.h"
#include "tests/export/CliRun.h"
#include "tests/viewer/WindowFixture.h"

namespace vantorel {
namespace {

// The main window with its export dialog, wired as the program body wires them.
class SaveCurvesWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // The dialog is owned here while Window and Desktop belong to the base fixture. Members of
        // a derived class are destroyed before those of its base, so neither callback outlives the
        // window it uses through this.
        Dialog = std::make_unique<TImagesToSave>(
            Window.get(), Desktop, [this] { return Window->PageToExport(); },
            [this](const std::string& message) { Window->Inform(message); });
        Window->ImagesToSave = Dialog.get();
    }

    std::string File(const char* name) const { return QDir(Folder.path()).filePath(name).toStdString(); }

    // Triggers the action as a user's click would. FAIL returns from this helper and not from the
    // test, so the steps after a missing item still run.
    void ChooseSaveCurves() {
        for (QAction* menu : Window->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "Save &Curves as PNG, SVG or PDF...") {
                    item->trigger();
                    return;
                }
        FAIL() << "no menu item \"Save Curves as PNG, SVG or PDF...\"";
    }

    // Brings each image to one pixel format, so that a comparison sees colours and not the way a
    // file stored them. An unreadable file gives a null image.
    static QImage Pixels(const std::string& fileName) {
        return QImage(QString::fromStdString(fileName)).convertToFormat(QImage::Format_ARGB32);
    }

    QTemporaryDir Folder;
    std::unique_ptr<TImagesToSave> Dialog;
};

TEST_F(SaveCurvesWindowTest, MenuItemShowsTheDialogAndLeavesTheWindowUsable) {
    ChooseSaveCurves();
    EXPECT_TRUE(Dialog->isVisible());
    EXPECT_FALSE(Dialog->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    Draw("x^2+y^2-1");
    EXPECT_TRUE(Window->Workspace.Drawn());
}

// Cancelling the file chooser goes back to the dialog; no stale
// "Cancelled by user" comes later, when the dialog is opened again.
TEST_F(SaveCurvesWindowTest, CancelledFileChooserSaysNothingThenOrLater) {
    ChooseSaveCurves();
    Desktop.CancelSave();
    Dialog->OKButton->click();
    EXPECT_TRUE(Dialog->isVisible());
    EXPECT_EQ(Window->InfoBar->Text(), "");
    Dialog->hide();
    Draw("x^2+y^2-1");
    // A message kept back from the cancelled chooser would surface at this second opening.
    ChooseSaveCurves();
    EXPECT_EQ(Window->InfoBar->Text(), "");
}

TEST_F(SaveCurvesWindowTest, CancelButtonIsToldAtOnce) {
    ChooseSaveCurves();
    Dialog->CancelButton->click();
    EXPECT_EQ(Window->InfoBar->Text(), "Cancelled by user");
}

// The file chooser offers the three kinds of page, PNG first; each type's
// extension writes a page of that format.
TEST_F(SaveCurvesWindowTest, FileChooserOffersPngSvgAndPdfPages) {
    Draw("x^2+y^2-1");
    ChooseSaveCurves();
    // The first bytes that tell the formats apart. The comparison reads as many bytes as the
    // expected start has, four for PNG and five for SVG.
    const std::pair<const char*, QByteArray> types[] = {{"png", "\x89PNG"}, {"svg", "<?xml"}, {"pdf", "%PDF"}};
    for (const auto& [extension, start] : types) {
        Desktop.AnswerSave(File("page.") + extension);
        Dialog->OKButton->click();
        QFile page(QString::fromStdString(File("page.") + extension));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << extension;
        EXPECT_TRUE(page.read(start.size()) == start) << extension;
        Dialog->show();
    }
    // One question for each round of the loop; the first is enough to check the filter, whose
    // entries alternate between a description and its pattern.
    ASSERT_EQ(Desktop.SaveQuestions.size(), 3u);
    const TFileDialogOptions& asked = Desktop.SaveQuestions.front();
    EXPECT_EQ(asked.Filter, "PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF document (*.pdf)|*.pdf");
    EXPECT_EQ(asked.DefaultExt, ".png");
}

TEST_F(SaveCurvesWindowTest, PageShowsTheFieldsExactlyAsTheyAreShown) {
    Draw("x-p");
    // Both fields hold text that a round trip through a number would change: pi/4 would become a
    // decimal fraction and 2.0 would become 2.
    Window->ParamEdit({1, 1}).SetText("pi/4");
    Window->xMaxEdit->SetText("2.0");
    ChooseSaveCurves();
    // The answer has no extension, yet the file is expected as fields.png, with the default one.
    Desktop.AnswerSave(File("fields"));
    Dialog->OKButton->click();

    // Text blocks are counted from 1, so with three blocks the last is TextBlocks[3].
    ASSERT_EQ(Dialog->Page.BlockCount, 3);
    EXPECT_EQ(Dialog->Page.TextBlocks[2].Lines, std::vector<std::string>{"Common parameters:  p = pi/4    "});
    EXPECT_EQ(Dialog->Page.TextBlocks[3].Lines, std::vector<std::string>{"-2  <  x  <  2.0 ,     -2  <  y  <  2"});
    EXPECT_TRUE(QFile::exists(QString::fromStdString(File("fields.png"))));
}

TEST_F(SaveCurvesWindowTest, OkWritesTheSamePageAsTheCommandLineRenderOfTheDocument) {
    const std::string document = File("default.vtl");
    WriteDocument(document, Window->Workspace.Texts());
    Desktop.AnswerConfirm(TModalResult::No);
    Desktop.AnswerOpen(document);
    Window->Open();
    ASSERT_TRUE(Window->Workspace.Drawn());
    ASSERT_EQ(Window->FunctionCount(), 4);

    ChooseSaveCurves();
    Dialog->TitleEdit->SetText("The default formulas");
    Dialog->CheckTexts->SetChecked(1, true);
    Dialog->TextsItemClick(1);
    Dialog->SubTextEdit->SetText("Saved from the window");
    Desktop.AnswerSave(File("window.png"));
    Dialog->OKButton->click();
    ASSERT_TRUE(Desktop.Messages.empty());

    // The dialog starts from the window's axis numbers, on at first.
    ASSERT_TRUE(Dialog->AxisNumbersCheck->isChecked());
    const CliRun run = RunCli({"render", document, File("cli.png"), "--title", "The default formulas", "--text",
                               "Saved from the window", "--axis-numbers"});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const QImage fromWindow = Pixels(File("window.png"));
    ASSERT_EQ(fromWindow.size(), QSize(1012, Dialog->Page.theBm->Height()));
    EXPECT_TRUE(fromWindow == Pixels(File("cli.png")));
}

}  // namespace
}  // namespace vantorel
