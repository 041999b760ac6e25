#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <array>
#include <string>
#include <vector>

#include "document/DocumentFile.h"
#include "jit/ConstantFields.h"
#include "tests/document/TemporaryFolder.h"
#include "tests/viewer/MouseFixture.h"
#include "tests/viewer/WheelEvents.h"

namespace vantorel {
namespace {

constexpr TParamAddress kP{1, 1};
constexpr TParamAddress kQ{1, 2};

// What the window shows of a drawing: the memo, the values of the domain and
// parameter fields, the meters, the model's state and the curves.
struct Shown {
    std::string Formulas;
    std::vector<double> FieldValues;
    std::vector<std::int32_t> MeterPositions;
    TDrawingState State;
    std::array<std::vector<std::vector<TFloatPoint>>, 4> Curves;

    bool operator==(const Shown&) const = default;
};

// A window that has drawn a circle of radius 1 + p^2 and a line through q.
class UndoRedo : public MouseFixture {
public:
    void SetUp() override {
        MouseFixture::SetUp();
        Activate();
        Draw("x^2+y^2-1-p^2;x-y+q");
        ASSERT_TRUE(Window->Drawing.CurvesValid);
        Unmodify();
    }

    Shown Show() {
        Shown shown{Window->fEdit->Text(), {}, {}, StateOf(Window->Drawing), AllPolylines()};
        for (const std::string& text : DomainTexts()) shown.FieldValues.push_back(FiniteConstant(text));
        for (const TParamAddress a : kParametersInOrder) {
            shown.FieldValues.push_back(FiniteConstant(Window->ParamEdit(a).Text()));
            shown.MeterPositions.push_back(Window->MeterPos(a));
        }
        return shown;
    }

    TPaintBox32& Panel() { return *Window->CurvesBox; }

    void PanDrag() {
        Press(Panel(), 100, 100, kCtrl);
        Move(Panel(), 140, 120, kCtrl);
        Move(Panel(), 200, 150, kCtrl);
        Release(Panel(), 200, 150);
    }
    void ZoomDrag() {
        Press(Panel(), 100, 100, kShift);
        Move(Panel(), 110, 100, kShift);
        Move(Panel(), 130, 90, kShift);
        Release(Panel(), 130, 90);
    }
    // The vertical axis stands at pixel 264.
    void AxisDrag() {
        Press(Panel(), 264, 6);
        Move(Panel(), 300, 100);
        Move(Panel(), 320, 110);
        Release(Panel(), 320, 110);
    }
    void PlainDrag() {
        Press(Panel(), 100, 100);
        Move(Panel(), 140, 120);
        Release(Panel(), 140, 120);
    }
    // Notches close together, in and out, are one step.
    void WheelBurst() {
        Wheel(Panel(), 100, 120, {0, kWheelNotch});
        Wheel(Panel(), 300, 200, {0, kWheelNotch});
        Wheel(Panel(), 300, 200, {0, -kWheelNotch / 4});
    }
    void ArrowKey() { QTest::keyClick(&Panel(), Qt::Key_Left); }
    void TypedBound() { Type(*Window->xMaxEdit, "3"); }
    void MeterDrag() {
        TPaintBox32& meter = Window->ParamMeter(kP);
        Press(meter, Window->MeterPos(kP), 8);
        Move(meter, 40, 8);
        Move(meter, 150, 8);
        Release(meter, 150, 8);
    }
    void TypedValue() { Type(Window->ParamEdit(kQ), "0.75"); }
    // New formulas and a domain field typed, then drawn.
    void DrawIt() {
        Window->xMinEdit->SetText("-3");
        Draw("x*y-0.1;y-x^2");
    }

    // The caption must match exactly, the & of the mnemonic included. A missing item throws, which
    // fails the test instead of leaving a null action to trigger.
    QAction& EditItem(const QString& caption) {
        for (QAction* action : Window->findChildren<QAction*>())
            if (action->text() == caption) return *action;
        throw std::runtime_error("no menu item " + caption.toStdString());
    }
};

struct StepCase {
    const char* Name;
    void (UndoRedo::*Step)();
    // The step changes what a save writes; an axis drag does not, so
    // taking it back or again leaves the document as saved.
    bool ChangesDocument = true;
};

class UndoRedoStep : public UndoRedo, public ::testing::WithParamInterface<StepCase> {};

TEST_P(UndoRedoStep, UndoShowsTheStateBeforeAndRedoTheStateAfter) {
    const Shown before = Show();
    (this->*GetParam().Step)();
    const Shown after = Show();
    ASSERT_NE(after, before);

    Unmodify();
    EditItem("&Undo").trigger();
    EXPECT_EQ(Show(), before);
    EXPECT_EQ(Window->Drawing.Modified, GetParam().ChangesDocument);

    Unmodify();
    EditItem("&Redo").trigger();
    EXPECT_EQ(Show(), after);
    EXPECT_EQ(Window->Drawing.Modified, GetParam().ChangesDocument);
}

TEST_P(UndoRedoStep, IsOneStep) {
    const Shown before = Show();
    (this->*GetParam().Step)();
    Window->Undo();
    const Shown undone = Show();
    // Nothing may be left to undo here. A gesture stored as two steps would change the window
    // again, and so would a step left in the history by SetUp.
    Window->Undo();
    EXPECT_EQ(Show(), undone);
    EXPECT_EQ(undone, before);
}

INSTANTIATE_TEST_SUITE_P(Steps, UndoRedoStep,
                         ::testing::Values(StepCase{"PanDrag", &UndoRedo::PanDrag},
                                           StepCase{"ZoomDrag", &UndoRedo::ZoomDrag},
                                           StepCase{"AxisDrag", &UndoRedo::AxisDrag, false},
                                           StepCase{"PlainDrag", &UndoRedo::PlainDrag},
                                           StepCase{"WheelBurst", &UndoRedo::WheelBurst},
                                           StepCase{"ArrowKey", &UndoRedo::ArrowKey},
                                           StepCase{"TypedBound", &UndoRedo::TypedBound},
                                           StepCase{"MeterDrag", &UndoRedo::MeterDrag},
                                           StepCase{"TypedValue", &UndoRedo::TypedValue},
                                           StepCase{"DrawIt", &UndoRedo::DrawIt}),
                         [](const ::testing::TestParamInfo<StepCase>& testCase) { return std::string(testCase.param.Name); });

TEST_F(UndoRedo, ResetViewIsAStep) {
    PanDrag();
    const Shown panned = Show();
    QAction& reset = EditItem("&Reset View");
    reset.trigger();
    ASSERT_NE(Show(), panned);
    Window->Undo();
    EXPECT_EQ(Show(), panned);
}

TEST_F(UndoRedo, AWheelTurnedDuringADragIsPartOfTheDrag) {
    const Shown before = Show();
    Press(Panel(), 100, 100, kCtrl);
    Move(Panel(), 140, 120, kCtrl);
    // The button is still down, so this turn falls between two moves of one drag. As a step of its
    // own it would keep the single Undo below from reaching the start.
    Wheel(Panel(), 140, 120, {0, kWheelNotch});
    Move(Panel(), 200, 150, kCtrl);
    Release(Panel(), 200, 150);
    Window->Undo();
    EXPECT_EQ(Show(), before);
}

TEST_F(UndoRedo, StepsAreUndoneInTurn) {
    const Shown start = Show();
    PanDrag();
    const Shown panned = Show();
    TypedValue();
    Window->Undo();
    EXPECT_EQ(Show(), panned);
    Window->Undo();
    EXPECT_EQ(Show(), start);
}

TEST_F(UndoRedo, ANewStepClearsRedo) {
    PanDrag();
    Window->Undo();
    TypedValue();
    const Shown typed = Show();
    // If the undone pan were still on the redo side, this would bring it back and change the view.
    Window->Redo();
    EXPECT_EQ(Show(), typed);
}

TEST_F(UndoRedo, AClickThatMovesNothingIsNoStep) {
    PanDrag();
    const Shown panned = Show();
    Press(Panel(), 50, 50, kCtrl);
    Release(Panel(), 50, 50);
    // This has to take back the pan. If the click had been stored as a step, Undo would only
    // return to the panned view and the check below would fail.
    Window->Undo();
    EXPECT_NE(Show(), panned);
}

TEST_F(UndoRedo, TheUndoOfAFailedDrawItDrawsAgain) {
    const Shown before = Show();
    Draw("x+");
    ASSERT_FALSE(Window->Drawing.CurvesValid);
    Window->Undo();
    EXPECT_EQ(Show(), before);
    EXPECT_TRUE(Window->Drawing.CurvesValid);
    // The failed draw above may have beeped too; from here only the beep of Redo, which draws the
    // faulty formula again, is counted.
    Desktop.Beeps = 0;
    Window->Redo();
    EXPECT_EQ(Window->fEdit->Text(), "x+");
    EXPECT_FALSE(Window->Drawing.CurvesValid);
    EXPECT_EQ(Desktop.Beeps, 1);
}

TEST_F(UndoRedo, OpenStartsANewHistory) {
    TTemporaryFolder folder;
    const std::string document = folder.File("circle.vtl");
    WriteDocument(document, Window->Workspace.Texts());
    PanDrag();
    PanDrag();
    Desktop.AnswerConfirm(TModalResult::No);
    Desktop.AnswerOpen(document);
    Window->Open();
    const Shown opened = Show();
    Window->Undo();
    EXPECT_EQ(Show(), opened);
}

TEST_F(UndoRedo, MenuItemsCarryTheirShortcuts) {
    EXPECT_EQ(EditItem("&Undo").shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // The order counts, as Qt takes the first shortcut as the primary one. The parentheses keep
    // the macro from splitting the list at its comma.
    EXPECT_EQ(EditItem("&Redo").shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

// With no text field focused, the keys reach the drawing.
TEST_F(UndoRedo, KeysUndoAndRedoTheDrawingOutsideTheFields) {
    const Shown before = Show();
    PanDrag();
    const Shown after = Show();
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    // Each round ends with the pan redone, so the second redo key is tried from the same state as
    // the first.
    for (const QKeyCombination redo : {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}) {
        QTest::keyClick(Window.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Show(), before);
        QTest::keyClick(Window.get(), redo.key(), redo.keyboardModifiers());
        EXPECT_EQ(Show(), after);
    }
}

// A value typed and taken is a step of the drawing: the keys in its field
// undo and redo that step, not the typing, and so does the memo's text once
// it is drawn.
TEST_F(UndoRedo, KeysInAFieldUndoTheDrawingOnceItsTextIsTaken) {
    const Shown before = Show();
    TEdit& field = Window->ParamEdit(kQ);
    field.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(field.hasFocus());
    field.selectAll();
    QTest::keyClicks(&field, "0.75");
    QTest::keyClick(&field, Qt::Key_Return);
    ASSERT_EQ(Window->ParamValue(kQ), 0.75);
    const Shown typed = Show();
    ASSERT_TRUE(field.hasFocus());

    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Show(), before);
    QTest::keyClick(&field, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Show(), typed);
}

TEST_F(UndoRedo, KeysInTheMemoUndoTheDrawingOnceItsTextIsDrawn) {
    const Shown before = Show();
    DrawIt();
    const Shown drawn = Show();
    Window->fEdit->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(Window->fEdit->hasFocus());

    QTest::keyClick(Window->fEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Show(), before);
    QTest::keyClick(Window->fEdit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Show(), drawn);
}

// The Edit menu's items do what the keys do where the focus is: the field's
// edit not yet taken first, then the drawing's step.
TEST_F(UndoRedo, TheMenuItemsAgreeWithTheKeys) {
    const Shown before = Show();
    PanDrag();
    const Shown panned = Show();
    TEdit& field = *Window->yMinEdit;
    field.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(field.hasFocus());
    const std::string old = field.Text();
    QTest::keyClicks(&field, "7");

    EditItem("&Undo").trigger();
    EXPECT_EQ(field.Text(), old);
    EXPECT_EQ(Show(), panned);
    EditItem("&Undo").trigger();
    EXPECT_EQ(Show(), before);
    EditItem("&Redo").trigger();
    EXPECT_EQ(Show(), panned);
}

struct FieldCase {
    const char* Name;
    // A function rather than a pointer to the field, because the cases are built before any window
    // exists.
    QWidget* (*Field)(TVantorel2D& window);
    QKeyCombination Redo;
};

class FieldUndo : public UndoRedo, public ::testing::WithParamInterface<FieldCase> {};

// Typing in a focused field is undone and redone there; the drawing's step stays.
TEST_P(FieldUndo, TheFocusedFieldKeepsItsOwnUndo) {
    PanDrag();
    const Shown panned = Show();
    QWidget& field = *GetParam().Field(*Window);
    field.setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(field.hasFocus());
    // Qt keeps the content of a line edit in the property "text" and that of a multi-line edit in
    // "plainText".
    const auto text = [&] { return field.property(field.inherits("QLineEdit") ? "text" : "plainText").toString(); };
    const QString old = text();
    QTest::keyClicks(&field, "7");
    const QString typed = text();
    ASSERT_NE(typed, old);

    QTest::keyClick(&field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), old);
    QTest::keyClick(&field, GetParam().Redo.key(), GetParam().Redo.keyboardModifiers());
    EXPECT_EQ(text(), typed);
    // Only the drawing's state is compared, since the redone 7 is still in the field and a whole
    // snapshot would differ.
    EXPECT_EQ(StateOf(Window->Drawing), panned.State);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldUndo,
    ::testing::Values(FieldCase{"BoundRedoCtrlShiftZ", [](TVantorel2D& w) -> QWidget* { return w.yMinEdit; },
                                Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
                      FieldCase{"BoundRedoCtrlY", [](TVantorel2D& w) -> QWidget* { return w.yMinEdit; },
                                Qt::CTRL | Qt::Key_Y},
                      FieldCase{"ValueRedoCtrlY", [](TVantorel2D& w) -> QWidget* { return &w.ParamEdit(kQ); },
                                Qt::CTRL | Qt::Key_Y},
                      FieldCase{"MemoRedoCtrlShiftZ", [](TVantorel2D& w) -> QWidget* { return w.fEdit; },
                                Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
                      FieldCase{"MemoRedoCtrlY", [](TVantorel2D& w) -> QWidget* { return w.fEdit; },
                                Qt::CTRL | Qt::Key_Y}),
    [](const ::testing::TestParamInfo<FieldCase>& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace vantorel
