#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Edit.h"
#include "platform/EditActions.h"
#include "platform/Form.h"
#include "platform/Memo.h"
#include "platform/StatusBar.h"

namespace vantorel {
namespace {

// A shown, active window with two edits, a memo, a status bar and a default
// button; Events records what they raise, in order.
class FormControlsTest : public testing::Test {
protected:
    void SetUp() override {
        for (TEdit* edit : {First, Second}) {
            // One handler serves both edits, so the entry carries the object name. An empty text
            // leaves the entry ending in a blank, as in "done Second ".
            edit->OnEditingDone = [this](TEdit& sender) {
                Events.push_back("done " + sender.objectName().toStdString() + " " + sender.Text());
            };
        }
        First->setObjectName("First");
        Second->setObjectName("Second");
        First->setGeometry(0, 0, 80, 20);
        Second->setGeometry(0, 30, 80, 20);
        Memo->setGeometry(0, 60, 200, 60);
        Bar->setGeometry(0, 130, 200, 20);
        Default->setGeometry(100, 0, 80, 20);
        Default->OnClick = [this] { Events.push_back("click"); };
        Form.SetDefaultButton(Default);
        Form.resize(300, 200);
        Form.show();
        Form.activateWindow();
        // Focus and key handling depend on an active window. A failed ASSERT in SetUp keeps the
        // test body from running at all.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
        // The window gives the focus to its first edit; start from the button.
        Focus(Default);
        // Taking the focus out of an edit ends its editing and can log an entry, so the log is
        // emptied only after the move.
        Events.clear();
    }

    // The check turns a refused focus into a clear failure here instead of a puzzling one later. A
    // failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    void Focus(QWidget* widget) {
        widget->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(widget->hasFocus());
    }

    // Must stay ahead of the controls: members are built in declaration order, and each control's
    // initializer calls Form.ClientArea().
    TForm Form;
    TEdit* First = new TEdit(&Form.ClientArea());
    TEdit* Second = new TEdit(&Form.ClientArea());
    TMemo* Memo = new TMemo(&Form.ClientArea());
    TStatusBar* Bar = new TStatusBar(&Form.ClientArea());
    TButton* Default = new TButton(&Form.ClientArea(), "Go");
    std::vector<std::string> Events;
};

TEST_F(FormControlsTest, EnterInAnEditEndsTheEditingThenClicksTheDefaultButton) {
    Focus(First);
    QTest::keyClicks(First, "0.5");
    // Typing alone does not end the editing.
    EXPECT_TRUE(Events.empty());
    QTest::keyClick(First, Qt::Key_Return);
    EXPECT_EQ(Events, (std::vector<std::string>{"done First 0.5", "click"}));
    // Key_Enter is the keypad's key and must act like Key_Return. The text has not changed since,
    // yet a second pair is logged: 2 + 2 = 4 entries.
    QTest::keyClick(First, Qt::Key_Enter);
    EXPECT_EQ(Events.size(), 4u);
}

// A text the window refused (not in use) keeps the Enter in the field.
TEST_F(FormControlsTest, EnterInAnEditWhoseTextIsRefusedClicksNothing) {
    // Replaces the fixture's handler, so these entries have no object name. The mark is set inside
    // the handler, which runs before the default button would be clicked, and that is what holds
    // the click back.
    First->OnEditingDone = [this](TEdit& sender) {
        Events.push_back("done " + sender.Text());
        sender.SetNotInUse(true);
    };
    Focus(First);
    QTest::keyClicks(First, "2a");
    QTest::keyClick(First, Qt::Key_Return);
    EXPECT_EQ(Events, (std::vector<std::string>{"done 2a"}));
}

TEST_F(FormControlsTest, LeavingAnEditEndsTheEditingEvenUnchanged) {
    Focus(First);
    First->SetText("pi/2");
    Focus(Second);
    QTest::keyClick(Second, Qt::Key_Tab);
    // First got its text from the program and Second was never typed in, yet leaving each logs one
    // entry.
    EXPECT_EQ(Events, (std::vector<std::string>{"done First pi/2", "done Second "}));
}

TEST_F(FormControlsTest, TextSetByTheProgramRaisesNothing) {
    First->SetText("3");
    Second->SetText("4");
    EXPECT_EQ(First->Text(), "3");
    EXPECT_TRUE(Events.empty());
}

// Every change the user makes is told; the program's own texts are not.
TEST_F(FormControlsTest, UserEditsAreToldAndProgramTextsAreNot) {
    First->OnUserEdit = [this] { Events.push_back("edit First"); };
    Memo->OnUserEdit = [this] { Events.push_back("edit Memo"); };
    First->SetText("3");
    Memo->SetText("x");
    EXPECT_TRUE(Events.empty());
    Focus(First);
    QTest::keyClicks(First, "4");
    Focus(Memo);
    QTest::keyClicks(Memo, "y");
    // Undo changes the text too, so it counts as a user edit and accounts for the second "edit
    // Memo".
    QTest::keyClick(Memo, Qt::Key_Z, Qt::ControlModifier);
    // The text is 43 and not 34: after SetText("3") the cursor stands at the start, so the typed 4
    // lands before the 3. "done First 43" comes from moving the focus on to the memo.
    EXPECT_EQ(Events, (std::vector<std::string>{"edit First", "done First 43", "edit Memo", "edit Memo"}));
}

TEST_F(FormControlsTest, ATextNotInUseShowsInRedUntilTheProgramSetsOne) {
    // Read before the mark is set, because the normal text colour depends on the platform's
    // palette.
    const QColor normal = First->palette().color(QPalette::Text);
    First->SetNotInUse(true);
    EXPECT_TRUE(First->NotInUse());
    EXPECT_EQ(First->palette().color(QPalette::Text), QColor(Qt::red));
    First->SetText("2");
    EXPECT_FALSE(First->NotInUse());
    EXPECT_EQ(First->palette().color(QPalette::Text), normal);
}

TEST_F(FormControlsTest, EnterInTheMemoStartsANewLine) {
    Focus(Memo);
    QTest::keyClicks(Memo, "x^2");
    QTest::keyClick(Memo, Qt::Key_Return);
    QTest::keyClicks(Memo, "y");
    EXPECT_EQ(Memo->Text(), "x^2\ny");
    // No "click" either: the memo uses the Enter itself, and the default button does not see it.
    EXPECT_TRUE(Events.empty());
}

TEST_F(FormControlsTest, MemoKeepsItsLineBreaks) {
    Memo->SetText("a;\n b;\n\nc");
    EXPECT_EQ(Memo->Text(), "a;\n b;\n\nc");
}

TEST_F(FormControlsTest, StatusTextReplacesTheOneBefore) {
    Bar->SetText("No good functions entered");
    Bar->SetText("Some field may be empty");
    EXPECT_EQ(Bar->Text(), "Some field may be empty");
    Bar->SetText("");
    EXPECT_EQ(Bar->Text(), "");
}

// A text longer than the bar shows its start and keeps the whole as its
// tooltip; one that fits shows whole, with no tooltip, also after the bar
// grows to hold a long one.
TEST_F(FormControlsTest, StatusTextTooLongShowsItsStartAndHoldsAllInItsTooltip) {
    const std::string whole(200, 'w');
    Bar->SetText(whole);
    EXPECT_EQ(Bar->Text(), whole);
    EXPECT_TRUE(Bar->text().endsWith(QChar(0x2026)));
    EXPECT_LT(Bar->text().size(), 200);
    EXPECT_EQ(Bar->toolTip().toStdString(), whole);
    Bar->SetText("Saved a.vtl");
    EXPECT_EQ(Bar->text().toStdString(), "Saved a.vtl");
    EXPECT_TRUE(Bar->toolTip().isEmpty());
    Bar->SetText(std::string(30, 'w'));
    EXPECT_TRUE(Bar->text().endsWith(QChar(0x2026)));
    Bar->resize(2000, 20);
    EXPECT_EQ(Bar->text().toStdString(), std::string(30, 'w'));
    EXPECT_TRUE(Bar->toolTip().isEmpty());
}

// Marks follow their text while it is edited, and name it at any position within.
TEST_F(FormControlsTest, AMemoMarkFollowsItsTextAndTellsItsTip) {
    Memo->SetText("x;\xCF\x80 foo;y");
    // Bytes 5..8 are "foo": pi takes two bytes and one character.
    Memo->SetMarks({{5, 8, "no such function"}});
    ASSERT_EQ(Memo->extraSelections().size(), 1);
    EXPECT_EQ(Memo->extraSelections()[0].cursor.selectedText(), "foo");
    EXPECT_EQ(Memo->MarkAt(4), "no such function");
    EXPECT_EQ(Memo->MarkAt(2), "");
    Focus(Memo);
    Memo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(Memo, "zz");
    EXPECT_EQ(Memo->extraSelections()[0].cursor.selectedText(), "foo");
    EXPECT_EQ(Memo->MarkAt(6), "no such function");
    Memo->SetMarks({});
    EXPECT_TRUE(Memo->extraSelections().isEmpty());
}

TEST_F(FormControlsTest, EditActionsWorkOnTheFocusedEdit) {
    First->SetText("x^2+y^2");
    Second->SetText("12");
    Focus(First);
    // The arguments are start and length: three characters from 0 select "x^2", which leaves
    // "+y^2".
    First->setSelection(0, 3);
    CutFocused();
    EXPECT_EQ(First->Text(), "+y^2");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "x^2");
    Focus(Second);
    // The cursor stands between 1 and 2, so the paste gives "1" + "x^2" + "2".
    Second->setCursorPosition(1);
    PasteFocused();
    EXPECT_EQ(Second->Text(), "1x^22");
    Second->selectAll();
    CopyFocused();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1x^22");
    EXPECT_EQ(Second->Text(), "1x^22");
}

TEST_F(FormControlsTest, EditActionsWorkOnTheFocusedMemo) {
    Memo->SetText("sin(x)\ncos(y)");
    Focus(Memo);
    Memo->selectAll();
    CopyFocused();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "sin(x)\ncos(y)");
    CutFocused();
    EXPECT_EQ(Memo->Text(), "");
    PasteFocused();
    // The cursor stays behind the pasted text, so the second paste joins on to the last line and
    // gives "cos(y)sin(x)" without a break.
    PasteFocused();
    EXPECT_EQ(Memo->Text(), "sin(x)\ncos(y)sin(x)\ncos(y)");
}

TEST_F(FormControlsTest, EditActionsLeaveOtherControlsAlone) {
    First->SetText("kept");
    QApplication::clipboard()->setText("pasted");
    Focus(Default);
    // Gives the unfocused edit a selection, so that a cut or paste reaching it by mistake would
    // change its text or the clipboard.
    First->selectAll();
    CutFocused();
    PasteFocused();
    EXPECT_EQ(First->Text(), "kept");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "pasted");
}

TEST_F(FormControlsTest, CloseAsksCloseQueryAndReportsTheClose) {
    int closed = 0;
    Form.OnClosed = [&] { ++closed; };
    Form.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Form.isVisible());
}

// A window that refuses to close.
class TStubbornForm : public TForm {
protected:
    // With this answer Close() must leave the window visible and must not run OnClosed.
    bool CloseQuery() override { return false; }
};

TEST(Form, CloseQueryCanKeepTheWindowOpen) {
    TStubbornForm form;
    int closed = 0;
    form.OnClosed = [&] { ++closed; };
    form.show();
    form.Close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(closed, 0);
}

// Counts the first showings.
class TCountingForm : public TForm {
public:
    int Showings = 0;

protected:
    void FormShow() override { ++Showings; }
};

TEST(Form, FormShowComesOnTheFirstShowingOnly) {
    TCountingForm form;
    EXPECT_EQ(form.Showings, 0);
    form.show();
    // Hiding in between makes the next show() a real second showing, which still must not call
    // FormShow again.
    form.hide();
    form.show();
    EXPECT_EQ(form.Showings, 1);
}

TEST(Form, CaptionAndColour) {
    TForm form;
    form.SetCaption("Vantorel");
    // The colour has red in its lowest byte: 0xB0E8FF means red 0xFF, green 0xE8 and blue 0xB0,
    // the reverse of QColor's argument order.
    form.SetColor(0xB0E8FF);
    EXPECT_EQ(form.Caption(), "Vantorel");
    EXPECT_EQ(form.ClientArea().palette().color(QPalette::Window), QColor(0xFF, 0xE8, 0xB0));
}

}  // namespace
}  // namespace vantorel
