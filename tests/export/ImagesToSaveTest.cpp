#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

#include "export/ImagesToSave.h"
#include "platform/UserSettings.h"
#include "tests/platform/support/ScriptedDesktop.h"

namespace vantorel {
namespace {

// The export dialog over a drawing of its own, with a desktop that the test
// answers and a record of what the dialog tells the main window.
class ImagesToSaveTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        // The semicolon parts two formulas, a circle and a vertical line at x = p, so the page has
        // a common parameter to name.
        Drawing.Draw({-2, -2}, {2, 2}, "x^2+y^2-1;x-p");
    }

    TPageInput PageInput() {
        TPageInput input{Drawing, {}, {"-2", "2", "-2", "2"}};
        input.ParamCaptions[Parameter::P] = "0.5";
        return input;
    }

    std::string File(const char* name) const { return QDir(Folder.path()).filePath(name).toStdString(); }
    QStringList Files() const { return QDir(Folder.path()).entryList(QDir::Files); }

    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list around it. Call it after show(), when the items have their places.
    void ClickItem(std::int32_t index) {
        QListWidget& list = *Dialog.CheckTexts;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(index)).center());
    }

    QTemporaryDir Folder;
    TScriptedDesktop Desktop;
    TDrawing Drawing;
    std::vector<std::string> Informed;
    // Declared last on purpose: the dialog holds callbacks into this fixture and is given the
    // desktop, and members are destroyed in reverse order, so it goes before anything it may still
    // use.
    TImagesToSave Dialog{nullptr, Desktop, [this] { return PageInput(); },
                         [this](const std::string& message) { Informed.push_back(message); }};
};

TEST_F(ImagesToSaveTest, ControlsAsLaidOut) {
    Dialog.show();
    EXPECT_EQ(Dialog.Caption(), "Configure saving curves");
    EXPECT_EQ(Dialog.ClientArea().size(), QSize(569, 199));
    const struct {
        QWidget* Control;
        QRect Place;
    } controls[] = {
        {Dialog.ShowLabel, {140, 4, 270, 15}},      {Dialog.TitleLabel, {16, 24, 35, 14}},
        {Dialog.TitleEdit, {36, 40, 526, 23}},   {Dialog.SubTextLabel, {8, 76, 224, 14}},
        {Dialog.CheckTexts, {8, 92, 130, 48}},   {Dialog.SubTextEdit, {138, 117, 420, 23}},
        {Dialog.OKButton, {128, 157, 79, 28}},   {Dialog.CancelButton, {336, 160, 75, 25}},
        {Dialog.AxisNumbersCheck, {420, 143, 145, 20}},
    };
    for (const auto& c : controls) EXPECT_EQ(c.Control->geometry(), c.Place) << c.Control->objectName().toStdString();
    EXPECT_EQ(Dialog.ShowLabel->text(), "Select things to show in saved page:");
    EXPECT_EQ(Dialog.TitleLabel->text(), "Title:");
    EXPECT_EQ(Dialog.SubTextLabel->text(), "Text to appear under the curves:");
    EXPECT_EQ(Dialog.OKButton->text(), "OK");
    EXPECT_EQ(Dialog.CancelButton->text(), "Cancel");
    EXPECT_EQ(Dialog.AxisNumbersCheck->text(), "Axis Numbers and Grid");
    ASSERT_EQ(Dialog.CheckTexts->count(), 2);
    EXPECT_EQ(Dialog.CheckTexts->item(0)->text(), "The input");
    EXPECT_EQ(Dialog.CheckTexts->item(1)->text(), "This text:");
    EXPECT_TRUE(Dialog.CheckTexts->Checked(0));
    EXPECT_FALSE(Dialog.CheckTexts->Checked(1));
}

// Setting a mark from code changes the list but not TextChecked; show() copies both marks over.
// The second mark proves it, going from false to true at show().
TEST_F(ImagesToSaveTest, ShowingTakesBothCheckMarks) {
    Dialog.CheckTexts->SetChecked(0, false);
    Dialog.CheckTexts->SetChecked(1, true);
    // The parentheses keep the comma in the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ(Dialog.TextChecked, (std::array<bool, 2>{false, false}));
    Dialog.show();
    EXPECT_EQ(Dialog.TextChecked, (std::array<bool, 2>{false, true}));
}

TEST_F(ImagesToSaveTest, ClickingAnItemTurnsItsMarkOverAndTakesIt) {
    Dialog.show();
    ClickItem(1);
    EXPECT_TRUE(Dialog.CheckTexts->Checked(1));
    EXPECT_EQ(Dialog.TextChecked, (std::array<bool, 2>{true, true}));
    ClickItem(0);
    EXPECT_FALSE(Dialog.CheckTexts->Checked(0));
    EXPECT_EQ(Dialog.TextChecked, (std::array<bool, 2>{false, true}));
    // Space turns over the current item, which the last click made item 0, so {false, true}
    // becomes {true, true} and the keyboard is seen to update TextChecked as the mouse does.
    QTest::keyClick(Dialog.CheckTexts, Qt::Key_Space);
    EXPECT_EQ(Dialog.TextChecked, (std::array<bool, 2>{true, true}));
}

TEST_F(ImagesToSaveTest, CancelTellsTheUserAtOnceAndHides) {
    Dialog.show();
    Dialog.CancelButton->click();
    EXPECT_EQ(Informed, std::vector<std::string>{"Cancelled by user"});
    EXPECT_FALSE(Dialog.isVisible());
}

TEST_F(ImagesToSaveTest, ClosingTellsTheUserAtOnceAndHides) {
    Dialog.show();
    // The qualified name picks Qt's own close, which sends the close event that closing the window
    // would send. The user must be told exactly once here too.
    Dialog.QWidget::close();
    EXPECT_EQ(Informed, std::vector<std::string>{"Cancelled by user"});
    EXPECT_FALSE(Dialog.isVisible());
}

// From the keyboard: Enter in a field is OK, Esc closes the window.
TEST_F(ImagesToSaveTest, EnterIsOkAndEscCloses) {
    Dialog.show();
    Dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog));
    Dialog.TitleEdit->setFocus(Qt::OtherFocusReason);
    Desktop.CancelSave();
    QTest::keyClick(Dialog.TitleEdit, Qt::Key_Return);
    EXPECT_EQ(Desktop.SaveQuestions.size(), 1u);
    EXPECT_TRUE(Dialog.isVisible());
    QTest::keyClick(Dialog.TitleEdit, Qt::Key_Escape);
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Informed, std::vector<std::string>{"Cancelled by user"});
}

// A dialog of the window it was made for, kept over it.
TEST_F(ImagesToSaveTest, IsADialogOfItsOwner) {
    QWidget owner;
    owner.show();
    TImagesToSave dialog(&owner, Desktop, [this] { return PageInput(); }, [](const std::string&) {});
    dialog.show();
    ASSERT_NE(dialog.windowHandle(), nullptr);
    EXPECT_EQ(dialog.windowHandle()->transientParent(), owner.windowHandle());
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
}

// Cancelling the chooser is not cancelling the dialog: no "Cancelled by user" is reported and the
// user can press OK again.
TEST_F(ImagesToSaveTest, CancelledFileChooserLeavesTheDialogOpenAndSaysNothing) {
    Dialog.show();
    Desktop.CancelSave();
    Dialog.OKButton->click();
    EXPECT_TRUE(Informed.empty());
    EXPECT_TRUE(Dialog.isVisible());
    EXPECT_TRUE(Files().isEmpty());
    ASSERT_EQ(Desktop.SaveQuestions.size(), 1u);
    EXPECT_EQ(Desktop.SaveQuestions[0].DefaultExt, ".png");
    // Captions and patterns alternate between the bars, so three formats make six fields.
    EXPECT_EQ(Desktop.SaveQuestions[0].Filter,
              "PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF document (*.pdf)|*.pdf");
}

TEST_F(ImagesToSaveTest, OkWritesThePageWithTheChosenTextsAndHides) {
    Dialog.show();
    Dialog.TitleEdit->SetText("Two curves");
    ClickItem(1);
    Dialog.SubTextEdit->SetText("Under the curves");
    Desktop.AnswerSave(File("curves"));
    Dialog.OKButton->click();

    // The status line says where the page went.
    EXPECT_EQ(Informed, std::vector<std::string>{"Saved the page as " + File("curves.png")});
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_TRUE(Desktop.Messages.empty());
    EXPECT_EQ(Dialog.PageFileName, File("curves.png"));
    EXPECT_EQ(Dialog.Page.TextBlocks[0].Lines, std::vector<std::string>{"Two curves"});
    // Both formulas, the common parameter p, the domain and the free text.
    ASSERT_EQ(Dialog.Page.BlockCount, 5);
    EXPECT_EQ(Dialog.Page.TextBlocks[3].Lines, std::vector<std::string>{"Common parameters:  p = 0.5    "});
    EXPECT_EQ(Dialog.Page.TextBlocks[5].Lines, std::vector<std::string>{"Under the curves"});

    const QImage written(QString::fromStdString(File("curves.png")));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32),
              Dialog.Page.theBm->View().convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(Files(), QStringList{"curves.png"});
}

// The free text is off by default, so clearing the input mark leaves no block at all. The page is
// then the 1012 square of the curves plus a band of 22 below it, 1034 high.
TEST_F(ImagesToSaveTest, UncheckedInputLeavesOnlyTheCurves) {
    Dialog.show();
    ClickItem(0);
    Desktop.AnswerSave(File("bare.png"));
    Dialog.OKButton->click();
    EXPECT_EQ(Dialog.Page.BlockCount, 0);
    EXPECT_EQ(QImage(QString::fromStdString(File("bare.png"))).size(), QSize(1012, 1034));
}

// BMP is not among the chooser's filters, yet the typed name decides: no .png is appended and the
// content is really BMP.
TEST_F(ImagesToSaveTest, NameEndingInAFullStopAndThreeCharactersChoosesTheFormat) {
    Dialog.show();
    Desktop.AnswerSave(File("curves.bmp"));
    Dialog.OKButton->click();
    EXPECT_EQ(Files(), QStringList{"curves.bmp"});
    QImageReader reader(QString::fromStdString(File("curves.bmp")));
    EXPECT_EQ(reader.format(), "bmp");
}

struct FailureCase {
    const char* Name;
    const char* FileName;
};

// Joins the dialog fixture with a parameter, so each failing name runs against a new dialog and an
// empty folder.
class ImagesToSaveFailureTest : public ImagesToSaveTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ImagesToSaveFailureTest, IsShownInAMessageBoxAndTheDialogStaysOpen) {
    Dialog.show();
    Desktop.AnswerSave(File(GetParam().FileName));
    Dialog.OKButton->click();
    ASSERT_EQ(Desktop.Messages.size(), 1u);
    // "writ" is found in both "write" and "writer", so one check serves a path that cannot be
    // written and a format that has no writer.
    EXPECT_NE(Desktop.Messages[0].find("writ"), std::string::npos) << Desktop.Messages[0];
    EXPECT_TRUE(Dialog.isVisible());
    // Folders are listed as well as files, so creating the missing folder on the way to the
    // failure would be noticed.
    EXPECT_TRUE(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ImagesToSaveFailureTest,
                         testing::Values(FailureCase{"FolderThatDoesNotExist", "missing/curves.png"},
                                         FailureCase{"ExtensionWithoutWriter", "curves.xyz"},
                                         FailureCase{"SvgInAFolderThatDoesNotExist", "missing/curves.svg"},
                                         FailureCase{"PdfInAFolderThatDoesNotExist", "missing/curves.pdf"}),
                         [](const testing::TestParamInfo<FailureCase>& testCase) { return std::string(testCase.param.Name); });

struct VectorCase {
    const char* Name;
    const char* FileName;
    // Text expected near the start of the file, not necessarily at its first byte.
    const char* Start;
};

class ImagesToSaveVectorTest : public ImagesToSaveTest, public testing::WithParamInterface<VectorCase> {};

TEST_P(ImagesToSaveVectorTest, NameEndingInSvgOrPdfWritesAVectorPage) {
    const VectorCase& c = GetParam();
    Dialog.show();
    Desktop.AnswerSave(File(c.FileName));
    Dialog.OKButton->click();
    EXPECT_TRUE(Desktop.Messages.empty());
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_EQ(Files(), QStringList{c.FileName});
    QFile written(QString::fromStdString(File(c.FileName)));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // An SVG file may open with an XML declaration, so the mark is sought within the first 64
    // bytes.
    EXPECT_TRUE(written.read(64).contains(c.Start));
}

// The upper case name shows that the extension is matched without regard to case, while the file
// keeps the name as typed.
INSTANTIATE_TEST_SUITE_P(Formats, ImagesToSaveVectorTest,
                         testing::Values(VectorCase{"Svg", "curves.svg", "<svg"}, VectorCase{"Pdf", "curves.pdf", "%PDF-"},
                                         VectorCase{"UpperCaseSvg", "curves.SVG", "<svg"}),
                         [](const testing::TestParamInfo<VectorCase>& testCase) { return std::string(testCase.param.Name); });

TEST_F(ImagesToSaveTest, TransparentBackgroundIsOffByDefaultAndRemembered) {
    ForgetUserSetting(TUserSetting::TransparentBackground);
    const auto newDialog = [this] {
        return std::make_unique<TImagesToSave>(nullptr, Desktop, [this] { return PageInput(); },
                                               [](const std::string&) {});
    };
    auto first = newDialog();
    EXPECT_EQ(first->TransparentCheck->text(), "Transparent background");
    EXPECT_EQ(first->TransparentCheck->geometry(), QRect(420, 163, 145, 20));
    EXPECT_FALSE(first->TransparentCheck->isChecked());

    first->show();
    first->TransparentCheck->click();
    Desktop.AnswerSave(File("clear.png"));
    first->OKButton->click();
    const QImage page(QString::fromStdString(File("clear.png")));
    EXPECT_EQ(qAlpha(page.pixel(0, 0)), 0);

    auto second = newDialog();
    EXPECT_TRUE(second->TransparentCheck->isChecked());
    second->TransparentCheck->click();
    EXPECT_FALSE(newDialog()->TransparentCheck->isChecked());
}

// The check box takes the main window's choice each time the dialog shows,
// and the page follows the check box.
TEST_F(ImagesToSaveTest, AxisNumbersFollowTheWindowsChoiceWhenShown) {
    for (const bool chosen : {false, true}) {
        ChooseAxisNumbersAndGrid(chosen);
        Dialog.AxisNumbersCheck->setChecked(!chosen);
        Dialog.show();
        EXPECT_EQ(Dialog.AxisNumbersCheck->isChecked(), chosen);
        Dialog.AxisNumbersCheck->click();
        Desktop.AnswerSave(File("grid.png"));
        Dialog.OKButton->click();
        ASSERT_FALSE(Dialog.isVisible());
        // The grid line at x = -1.5 (panel column 66) on the page.
        const QImage page(QString::fromStdString(File("grid.png")));
        EXPECT_EQ(page.pixel(6 + 125, 60), chosen ? qRgb(255, 255, 255) : qRgb(235, 235, 235)) << chosen;
    }
}

}  // namespace
}  // namespace vantorel
