#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <string>

#include "tests/viewer/WindowFixture.h"

namespace vantorel {
namespace {

class Keyboard : public WindowFixture {
protected:
    void SetUp() override {
        // The base class comes first because it provides the window used here. Activation precedes
        // setFocus, as a widget has the keyboard focus only in the active window.
        WindowFixture::SetUp();
        Activate();
        Window->fEdit->setFocus(Qt::OtherFocusReason);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with the
        // keys going elsewhere.
        ASSERT_TRUE(Window->fEdit->hasFocus());
    }

    // Compares the title as stored, with the "&" before its access letter. Returns null when there
    // is no such menu, so callers check before using it.
    QMenu* MenuTitled(const QString& title) {
        for (QAction* menu : Window->menuBar()->actions())
            if (menu->text() == title) return menu->menu();
        return nullptr;
    }
};

TEST_F(Keyboard, TabLeavesTheFormulaFieldAndShiftTabComesBack) {
    const std::string formulas = Window->fEdit->Text();
    QTest::keyClick(Window->fEdit, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Window->DrawIt);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier.
    QTest::keyClick(Window->DrawIt, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Window->fEdit);
    // Backwards from the formula field, too, the focus goes on.
    QTest::keyClick(Window->fEdit, Qt::Key_Backtab, Qt::ShiftModifier);
    // Only leaving the field is required; which widget comes before it is left open.
    EXPECT_NE(QApplication::focusWidget(), Window->fEdit);
    // A Tab typed into the text instead of moving the focus would show here.
    EXPECT_EQ(Window->fEdit->Text(), formulas);
}

// A menu, its title and the key for the letter that follows "&" in that title; the two must agree.
struct MenuKeyCase {
    const char* Name;
    Qt::Key Key;
    const char* Title;
};

class MenuKeyTest : public Keyboard, public testing::WithParamInterface<MenuKeyCase> {};

// Alt with a menu's letter opens that menu, also from the formula field,
// which keeps its text.
TEST_P(MenuKeyTest, AltWithTheMenusLetterOpensIt) {
    const std::string formulas = Window->fEdit->Text();
    QMenu* menu = MenuTitled(GetParam().Title);
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(Window->fEdit, GetParam().Key, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    // An open popup takes the application's keyboard input, so it is closed before the test ends.
    menu->close();
    EXPECT_EQ(Window->fEdit->Text(), formulas);
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuKeyTest,
                         testing::Values(MenuKeyCase{"File", Qt::Key_F, "&File"},
                                         MenuKeyCase{"Edit", Qt::Key_E, "&Edit"},
                                         MenuKeyCase{"View", Qt::Key_V, "&View"}),
                         [](const testing::TestParamInfo<MenuKeyCase>& testCase) { return testCase.param.Name; });

// In the formula field Enter starts a new line; Ctrl+Enter draws.
TEST_F(Keyboard, CtrlEnterInTheFormulaFieldDraws) {
    Window->fEdit->SetText("x^2+y^2-1");
    QTest::keyClick(Window->fEdit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(Window->Workspace.Drawn());
    EXPECT_EQ(Window->FunctionCount(), 1);
    EXPECT_EQ(Window->fEdit->Text(), "x^2+y^2-1");
}

TEST_F(Keyboard, DrawItsTooltipNamesItsKey) {
    // indexOf gives -1 when the text is absent, so the key may be named anywhere in the tooltip.
    EXPECT_NE(Window->DrawIt->toolTip().indexOf("Ctrl+Enter"), -1) << Window->DrawIt->toolTip().toStdString();
}

}  // namespace
}  // namespace vantorel
