/*
 * Runs the window's menu commands, by triggering their items or by pressing their shortcuts, and
 * checks the effect on the document, the manual and the questions put to the user. Those questions
 * go to the Desktop of the fixture, which records them and gives answers prepared beforehand; an
 * answer must therefore be set before the command that asks.
 */
#include <QMenuBar>

#include "tests/viewer/DocumentWindowFixture.h"
#include "tests/viewer/MenuItems.h"
#include "viewer/Manual.h"
#include "viewer/ManualGuide.h"

namespace vantorel {
namespace {

class FileMenu : public DocumentWindowFixture {
protected:
    // Searches the items directly under each top-level menu, not those of submenus, and returns
    // the first match. A missing caption throws, which fails the test, so callers need no null
    // check.
    QAction& Item(const QString& caption) {
        for (QAction* menu : Window->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (MenuCaption(*item) == caption) return *item;
        throw std::runtime_error("no menu item " + caption.toStdString());
    }
};

TEST_F(FileMenu, ItemsCarryTheirShortcuts) {
    const std::pair<const char*, QKeySequence> cases[] = {
        {"Open...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Save As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& [caption, shortcut] : cases) EXPECT_EQ(Item(caption).shortcut(), shortcut) << caption;
}

TEST_F(FileMenu, ShortcutsRunTheirCommands) {
    // Qt runs a window's shortcuts only while that window is active.
    Activate();
    Window->DrawIt->click();
    // Unsaved edits make Open and Exit ask first. Cancelling that question and both saves keeps
    // the edits unsaved, so Exit still has something to ask about.
    EditTheFormulas();
    Desktop.AnswerConfirm(TModalResult::Cancel);
    QTest::keyClick(Window.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 1u);

    Desktop.CancelSave();
    QTest::keyClick(Window.get(), Qt::Key_S, Qt::ControlModifier);
    Desktop.CancelSave();
    QTest::keyClick(Window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Save asks for a file name just as Save As does, because this document has never been saved.
    EXPECT_EQ(Desktop.SaveQuestions.size(), 2u);

    // No discards the edits and lets the window close.
    Desktop.AnswerConfirm(TModalResult::No);
    QTest::keyClick(Window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 2u);
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(FileMenu, OpenItemOpensADocument) {
    const std::string fileName =
        WriteLines("line.vtl", Concatenated(kHeader, {"y-x", "-1", "1", "-1", "1", "0", "0", "0", "0", "0", "0", "0",
                                                      "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    Desktop.AnswerOpen(fileName);
    Item("Open...").trigger();
    // The caption is the file's name without its directory and extension.
    EXPECT_EQ(Window->Caption(), "line");
    EXPECT_EQ(Window->fEdit->Text(), "y-x");
}

// Every keyboard shortcut of the menus is in the manual's guide.
TEST_F(FileMenu, TheManualNamesEveryShortcut) {
    const QString guide = QString::fromUtf8(ManualGuide().data(), static_cast<qsizetype>(ManualGuide().size()));
    // Counted so that the test cannot pass by finding no shortcuts at all.
    int shortcuts = 0;
    for (QAction* menu : Window->menuBar()->actions())
        for (QAction* item : menu->menu()->actions()) {
            if (item->shortcut().isEmpty()) continue;
            ++shortcuts;
            // The guide must spell a shortcut as Qt's portable text does, for example "Ctrl+O".
            EXPECT_TRUE(guide.contains(item->shortcut().toString())) << item->shortcut().toString().toStdString();
        }
    EXPECT_GE(shortcuts, 7);
}

TEST_F(FileMenu, ManualItemShowsOneManualWindow) {
    Item("Manual...").trigger();
    Item("Manual...").trigger();
    // The manual is looked up among the window's children, so a second one created by the second
    // trigger would be found here.
    const auto manuals = Window->findChildren<TManual*>();
    ASSERT_EQ(manuals.size(), 1);
    EXPECT_TRUE(manuals[0]->isVisible());
    EXPECT_EQ(Window->Manual.Current(), manuals[0]);
}

}  // namespace
}  // namespace vantorel
