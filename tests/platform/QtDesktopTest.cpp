/*
 * Runs the real Qt file and message dialogs behind the desktop object and answers them from code.
 * Each desktop call blocks in the dialog's own event loop, so the answer must be queued with
 * WhenShown before the call is made. The answer checks how the dialog was set up and then accepts,
 * rejects or clicks it, which lets the call return. After that the test checks the result and the
 * file name.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/QtDesktop.h"

namespace vantorel {
namespace {

// Runs answer on the modal dialog that the next call opens, once its event
// loop runs; nothing is shown on the offscreen platform.
template <typename Dialog>
void WhenShown(std::function<void(Dialog&)> answer) {
    // A zero timer fires only when an event loop runs, and the next one to run is that of the
    // dialog. The answer is captured by copy because this function has returned by then; the
    // test's locals it refers to are still alive, as the test is waiting in the desktop call.
    QTimer::singleShot(0, [answer] {
        // Gives null when no modal widget is open or when it is of another type than the test
        // expects.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

// The filter text holds pairs of description and pattern separated by bars, and the default
// extension is given with its dot.
const TFileDialogOptions kDocumentOptions{"Open a document", ".vtl", "Vantorel2P  (*.vtl)|*.vtl",
                                          true, true, true, true};

TEST(QtDesktop, OpenDialogIsSetUpFromTheOptionsAndReturnsTheChosenFile) {
    const auto path = std::filesystem::path(testing::TempDir()) / "chosen.vtl";
    // The temporary stream closes at the end of the statement, so the file exists on disk before
    // the dialog, set to ExistingFile, is asked to accept it.
    std::ofstream(path) << "KelVoru\n";
    TQtDesktop desktop;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Open a document");
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        // Qt shows the description with its blanks collapsed.
        EXPECT_EQ(dialog.nameFilters(), QStringList{"Vantorel2P (*.vtl)"});
        // Qt's suffix has no dot, unlike the ".vtl" in the options.
        EXPECT_EQ(dialog.defaultSuffix().toStdString(), "vtl");
        dialog.selectFile(QString::fromStdString(path.string()));
        // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
        // compile, and since the function is virtual the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    std::string fileName;
    EXPECT_TRUE(desktop.RunOpenDialog(kDocumentOptions, fileName));
    // Compared as paths rather than strings, so that a different separator style does not matter.
    EXPECT_EQ(std::filesystem::path(fileName), path);
}

TEST(QtDesktop, SaveDialogAddsTheDefaultExtension) {
    const auto folder = std::filesystem::path(testing::TempDir());
    TQtDesktop desktop;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
        // Qt's own question about overwriting is switched off, so accepting does not open a second
        // dialog.
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        dialog.setDirectory(QString::fromStdString(folder.string()));
        dialog.selectFile("curve");
        static_cast<QDialog&>(dialog).accept();
    });
    TFileDialogOptions options = kDocumentOptions;
    // The name to save under need not exist yet: "curve" is typed and curve.vtl is expected.
    options.FileMustExist = false;
    std::string fileName;
    EXPECT_TRUE(desktop.RunSaveDialog(options, fileName));
    EXPECT_EQ(std::filesystem::path(fileName), folder / "curve.vtl");
}

struct FileTypeCase {
    const char* Name;
    const char* Filter;  // the type chosen, as Qt shows it
    const char* Typed;
    const char* Saved;
};

class SaveFileTypeTest : public testing::TestWithParam<FileTypeCase> {};

// A name without an extension takes that of the file type chosen; a typed
// extension stays.
TEST_P(SaveFileTypeTest, NameTakesTheChosenTypesExtension) {
    const auto folder = std::filesystem::path(testing::TempDir());
    TQtDesktop desktop;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        dialog.setDirectory(QString::fromStdString(folder.string()));
        dialog.selectNameFilter(GetParam().Filter);
        dialog.selectFile(GetParam().Typed);
        static_cast<QDialog&>(dialog).accept();
    });
    // The default extension belongs to the first type only, so a result ending in .svg shows that
    // the chosen type goes before the default.
    const TFileDialogOptions options{"", ".png", "PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|All files|*"};
    std::string fileName;
    EXPECT_TRUE(desktop.RunSaveDialog(options, fileName));
    EXPECT_EQ(std::filesystem::path(fileName), folder / GetParam().Saved);
}

// "page" with the SVG type becomes page.svg although the default is .png. "page.pdf" keeps its
// ending even though it does not match the type. The pattern * names no extension, so there the
// default applies and gives page.png.
INSTANTIATE_TEST_SUITE_P(
    Types, SaveFileTypeTest,
    testing::Values(FileTypeCase{"First", "PNG image (*.png)", "page", "page.png"},
                    FileTypeCase{"Other", "SVG drawing (*.svg)", "page", "page.svg"},
                    FileTypeCase{"TypedExtensionStays", "SVG drawing (*.svg)", "page.pdf", "page.pdf"},
                    FileTypeCase{"AnyFileTakesTheDefault", "All files (*)", "page", "page.png"}),
    [](const testing::TestParamInfo<FileTypeCase>& testCase) { return testCase.param.Name; });

TEST(QtDesktop, CancelledDialogReturnsFalseAndKeepsTheName) {
    TQtDesktop desktop;
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    // Filled beforehand, so that a cancelled dialog writing to the name would be noticed.
    std::string fileName = "unchanged";
    EXPECT_FALSE(desktop.RunSaveDialog({}, fileName));
    EXPECT_EQ(fileName, "unchanged");
}

struct ConfirmCase {
    const char* Name;
    QMessageBox::StandardButton Pressed;
    TModalResult Expected;
};

class ConfirmTest : public testing::TestWithParam<ConfirmCase> {};

TEST_P(ConfirmTest, ReturnsTheButtonPressed) {
    TQtDesktop desktop;
    WhenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.text().toStdString(), "Save changes made to Vantorel before exiting?");
        EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // click() takes the same path as a user's press: it closes the box and ends the loop that
        // Confirm waits in.
        box.button(GetParam().Pressed)->click();
    });
    EXPECT_EQ(desktop.Confirm("Save changes made to Vantorel before exiting?"), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConfirmTest,
                         testing::Values(ConfirmCase{"Yes", QMessageBox::Yes, TModalResult::Yes},
                                         ConfirmCase{"No", QMessageBox::No, TModalResult::No},
                                         ConfirmCase{"Cancel", QMessageBox::Cancel, TModalResult::Cancel}),
                         [](const testing::TestParamInfo<ConfirmCase>& testCase) { return testCase.param.Name; });

TEST(QtDesktop, MessageBoxShowsTheTextUntilOkIsPressed) {
    TQtDesktop desktop;
    // ShowMessage returns nothing, and the checks in the answer count only if it ran. The flag
    // proves that a box was really opened.
    bool shown = false;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        shown = true;
        EXPECT_EQ(box.text().toStdString(), "Cannot write /missing/page.png");
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        box.button(QMessageBox::Ok)->click();
    });
    desktop.ShowMessage("Cannot write /missing/page.png");
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace vantorel
