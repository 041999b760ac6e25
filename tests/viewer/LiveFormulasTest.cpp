#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <string>

#include "model/FunctionColors.h"
#include "platform/UserSettings.h"
#include "tests/viewer/PanelPixels.h"
#include "tests/viewer/WindowFixture.h"

namespace vantorel {
namespace {

// The grey of a formula kept while its piece does not parse.
constexpr TColor32 kKeptGrey = 0xFF8C8C8C;

class LiveFormulas : public WindowFixture {
protected:
    void SetUp() override {
        ForgetUserSetting(TUserSetting::DrawWhileTyping);
        WindowFixture::SetUp();
        // The numbers' grey ink would count as a greyed curve.
        Window->AxisNumbersItem->setChecked(false);
    }

    // Types at the end of the formula field as a user does.
    void TypeAtEnd(const std::string& text) {
        Window->fEdit->setFocus(Qt::OtherFocusReason);
        Window->fEdit->moveCursor(QTextCursor::End);
        QTest::keyClicks(Window->fEdit, QString::fromStdString(text));
    }

    // Pixels of the greyed curve at nearly full ink; the light grey axes are
    // partly covered by its grey.
    int GreyedPixels() const {
        int count = 0;
        for (int y = 0; y < kPanelSize; ++y)
            for (int x = 0; x < kPanelSize; ++x) count += CoverageOf(Panel().Pixel(x, y), kKeptGrey) >= 0.9;
        return count;
    }

    // The pause runs out: what the timer does, at once.
    void Pause() {
        ASSERT_TRUE(Window->TypingPause.isActive());
        Window->DrawTypedFormulas();
        Window->Workspace.FinishTracing();
    }
};

TEST_F(LiveFormulas, APauseInTheTypingDrawsWhatParsesAndKeepsTheRestGreyed) {
    // Before the first Draw It typing draws nothing.
    TypeAtEnd("x");
    Window->DrawTypedFormulas();
    Window->Workspace.FinishTracing();
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k) EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[k]), 0) << k;
    EXPECT_FALSE(Window->Workspace.History().CanUndo());

    Draw("x^2+y^2=1; y=x");
    Retraced();
    ASSERT_GT(CountPixelsOf(Panel(), FunctionColor32[2]), 100);
    TypeAtEnd("+");
    EXPECT_EQ(Window->TypingPause.interval(), 300);
    Pause();
    // The broken piece keeps its line, greyed, and says why.
    EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[2]), 0);
    EXPECT_GT(GreyedPixels(), 100);
    EXPECT_GT(CountPixelsOf(Panel(), FunctionColor32[1]), 100);
    EXPECT_EQ(Window->InfoBar->Text(), "Formula 2 (y=x+): There is a sintax fault in the formula.");
    EXPECT_EQ(Desktop.Beeps, 0);
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{false, false, false, false}));

    // Mended, it is drawn anew in its colour; the circle is not traced again.
    TypeAtEnd("1");
    Pause();
    EXPECT_EQ(GreyedPixels(), 0);
    EXPECT_GT(CountPixelsOf(Panel(), FunctionColor32[2]), 100);
    EXPECT_EQ(Window->InfoBar->Text(), "");
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{false, true, false, false}));
    // y = x + 1 crosses x = 0 one unit up: row 132.
    for (const auto& polyline : Polylines(2))
        for (const TFloatPoint& point : polyline) EXPECT_NEAR(point.Y, 132.0f - (point.X - 264.0f), 0.01f);
    // A step of the history: Undo takes the typed text back.
    Window->Undo();
    EXPECT_EQ(Window->fEdit->Text(), "x^2+y^2=1; y=x+");
}

TEST_F(LiveFormulas, DrawWhileTypingIsOnAtFirstAndTurnedOffIsRemembered) {
    Draw("x^2+y^2=1");
    QAction* item = Window->DrawWhileTypingItem;
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    TypeAtEnd("+");
    EXPECT_FALSE(Window->TypingPause.isActive());
    Window->DrawTypedFormulas();
    EXPECT_GT(CountPixelsOf(Panel(), FunctionColor32[1]), 100);
    EXPECT_EQ(GreyedPixels(), 0);
    EXPECT_FALSE(TVantorel2D(Desktop, Random).DrawWhileTypingItem->isChecked());
    // Draw It works as ever.
    Window->DrawIt->click();
    EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[1]), 0);
    ForgetUserSetting(TUserSetting::DrawWhileTyping);
}

// Each rejected piece is underlined in red in the field, its message the
// tooltip over it and the status text while the cursor is in it.
TEST_F(LiveFormulas, ARejectedPieceIsMarkedInTheFormulaField) {
    Draw("x^2+y^2=1; foo(x)=y; y=t*x");
    const std::string message = "Formula 2 (foo(x)=y): You mispelled a function or variable";
    const QList<QTextEdit::ExtraSelection> marks = Window->fEdit->extraSelections();
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(marks[0].cursor.selectedText(), "foo(x)=y");
    EXPECT_EQ(marks[0].format.underlineColor(), QColor(Qt::red));
    EXPECT_NE(marks[0].format.underlineStyle(), QTextCharFormat::NoUnderline);

    Window->InfoBar->SetText("");
    QTextCursor cursor = Window->fEdit->textCursor();
    cursor.setPosition(14);
    Window->fEdit->setTextCursor(cursor);
    EXPECT_EQ(Window->InfoBar->Text(), message);

    const QRect letter = Window->fEdit->cursorRect(cursor);
    QHelpEvent tip(QEvent::ToolTip, letter.center(), Window->fEdit->viewport()->mapToGlobal(letter.center()));
    QApplication::sendEvent(Window->fEdit->viewport(), &tip);
    EXPECT_EQ(QToolTip::text().toStdString(), message);

    // Mended by Draw It, the mark goes.
    Draw("x^2+y^2=1; x=y; y=t*x");
    EXPECT_TRUE(Window->fEdit->extraSelections().isEmpty());
}

// The status bar shows what fits and holds the whole message as its tooltip.
TEST_F(LiveFormulas, TheStatusBarHoldsEveryMessageWhole) {
    Draw("foo1(x); foo2(x); foo3(x)+y; x");
    const std::string whole = Window->InfoBar->Text();
    EXPECT_NE(whole.find("Formula 3 (foo3(x)+y): You mispelled a function or variable"), std::string::npos) << whole;
    EXPECT_EQ(Window->fEdit->extraSelections().size(), 3);
    EXPECT_EQ(Window->InfoBar->toolTip().toStdString(), whole);
    EXPECT_TRUE(Window->InfoBar->text().endsWith(QChar(0x2026)));
}

}  // namespace
}  // namespace vantorel
