#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <string>

#include "model/FunctionColors.h"
#include "tests/viewer/MouseFixture.h"
#include "tests/viewer/PanelPixels.h"
#include "model/MeterScale.h"

namespace vantorel {
namespace {

// Four straight lines, each moved by its own t.
constexpr const char* kFourLines = "x-y-t; x+y-t; y-0.5-t; x-0.5-t";
// Apart from the four colours of today and from the grey cursor.
constexpr TColor32 kOlive = 0xFF808000u;
// The meters' guide line is rows 6 and 7.
constexpr std::int32_t kGuideRow = 6;

class FormulaLooksWindow : public MouseFixture, public testing::WithParamInterface<std::int32_t> {
protected:
    void SetUp() override {
        MouseFixture::SetUp();
        Draw(kFourLines);
        ASSERT_EQ(Window->FunctionCount(), 4);
        Unmodify();
        Retraced();
    }

    std::int32_t K() const { return GetParam(); }
    std::size_t N() const { return static_cast<std::size_t>(GetParam() - 1); }
    TParamAddress OwnT() const { return {GetParam() + 1, 1}; }

    // A guide pixel of the meter, away from its cursor.
    TColor32 GuidePixel(TParamAddress a) {
        const std::int32_t column = Window->MeterPos(a) > 100 ? 20 : 180;
        return Window->ParamMeter(a).Buffer.Pixel(column, kGuideRow);
    }

    bool ShownEverywhere(bool shown) const {
        return Window->Workspace.Looks()[N()].Shown == shown && Window->ShowChecks[N()]->isChecked() == shown &&
               Window->ShowItems[N()]->isChecked() == shown;
    }
};

// The colour button asks for a colour, starting from the formula's own; the
// colour chosen paints its curve and its meters, and is a change of the
// document that Undo takes back.
TEST_P(FormulaLooksWindow, TheChosenColourPaintsTheCurveAndTheMeters) {
    ASSERT_GT(CountPixelsOf(Panel(), FunctionColor32[N() + 1]), 100);
    Desktop.AnswerColour(kOlive);
    Window->ColourButtons[N()]->click();
    ASSERT_EQ(Desktop.ColourQuestions.size(), 1u);
    EXPECT_EQ(Desktop.ColourQuestions[0], FunctionColor32[N() + 1]);
    EXPECT_GT(CountPixelsOf(Panel(), kOlive), 100);
    EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[N() + 1]), 0);
    EXPECT_EQ(GuidePixel(OwnT()), kOlive);
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{}));
    EXPECT_TRUE(Window->Workspace.Modified());

    Window->Undo();
    EXPECT_EQ(CountPixelsOf(Panel(), kOlive), 0);
    EXPECT_GT(CountPixelsOf(Panel(), FunctionColor32[N() + 1]), 100);
    EXPECT_EQ(GuidePixel(OwnT()), FunctionColor32[N() + 1]);
}

TEST_P(FormulaLooksWindow, ACancelledChooserChangesNothing) {
    const std::vector<TColor32> before = PixelsOf(Panel());
    Desktop.CancelColour();
    Window->ColourButtons[N()]->click();
    EXPECT_EQ(Desktop.ColourQuestions.size(), 1u);
    EXPECT_EQ(PixelsOf(Panel()), before);
    EXPECT_FALSE(Window->Workspace.Modified());
}

// Unchecked, a formula leaves the panel and every trace; its meter still
// moves its value. Checked again, it is traced with that value.
TEST_P(FormulaLooksWindow, AHiddenFormulaIsNotDrawnNorTracedAndItsMeterStillWorks) {
    Window->ShowChecks[N()]->click();
    EXPECT_TRUE(ShownEverywhere(false));
    EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[N() + 1]), 0);
    for (std::int32_t other = 1; other <= 4; ++other)
        if (other != K()) {
            EXPECT_GT(CountPixelsOf(Panel(), FunctionColor32[static_cast<std::size_t>(other)]), 100) << other;
        }
    EXPECT_TRUE(Window->Workspace.Modified());

    Retraced();
    const std::int32_t column = Window->MeterPos(OwnT()) > 100 ? 40 : 150;
    Press(Window->ParamMeter(OwnT()), Window->MeterPos(OwnT()), 8);
    Move(Window->ParamMeter(OwnT()), column, 8);
    Release(Window->ParamMeter(OwnT()), column, 8);
    EXPECT_EQ(Window->ParamValue(OwnT()), ColumnValue(column));
    EXPECT_EQ(Window->MeterPos(OwnT()), column);
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{}));
    EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[N() + 1]), 0);

    Window->ShowChecks[N()]->click();
    EXPECT_TRUE(ShownEverywhere(true));
    std::array<bool, 4> only{};
    only[N()] = true;
    EXPECT_EQ(Retraced(), only);
    EXPECT_GT(CountPixelsOf(Panel(), FunctionColor32[N() + 1]), 100);
}

// Ctrl with the formula's digit, View > Show Formula k, hides and shows it
// again; the check box follows.
TEST_P(FormulaLooksWindow, TheViewItemAndItsKeyHideAndShow) {
    Activate();
    const auto digit = static_cast<Qt::Key>(Qt::Key_1 + K() - 1);
    QTest::keyClick(Window.get(), digit, Qt::ControlModifier);
    EXPECT_TRUE(ShownEverywhere(false));
    EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[N() + 1]), 0);
    Window->ShowItems[N()]->trigger();
    EXPECT_TRUE(ShownEverywhere(true));
    EXPECT_GT(CountPixelsOf(Panel(), FunctionColor32[N() + 1]), 100);
    QTest::keyClick(Window.get(), digit, Qt::ControlModifier);
    EXPECT_TRUE(ShownEverywhere(false));
    Window->Undo();
    EXPECT_TRUE(ShownEverywhere(true));
}

// Both controls stand on the heading's line, right of its text, inside the
// window and clear of every meter.
TEST_P(FormulaLooksWindow, TheControlsStandBesideTheHeading) {
    const QRect heading = Window->GroupLabels[N() + 1]->geometry();
    const QRect check = Window->ShowChecks[N()]->geometry();
    const QRect button = Window->ColourButtons[N()]->geometry();
    EXPECT_GT(check.left(), heading.right());
    EXPECT_GT(button.left(), check.right());
    EXPECT_LE(button.right(), Window->ClientArea().width() - 1);
    for (const QRect& control : {check, button}) {
        EXPECT_EQ(control.top(), heading.top());
        for (const TParamAddress a : kParametersInOrder)
            EXPECT_FALSE(control.intersects(Window->ParamMeter(a).geometry())) << a.Group << a.Index;
    }
}

INSTANTIATE_TEST_SUITE_P(Formulas, FormulaLooksWindow, testing::Values(1, 2, 3, 4));

struct SavedLookCase {
    const char* Name;
    std::function<void(TVantorel2D&, TScriptedDesktop&)> Change;
    // The look lines of the saved document.
    std::string LookLines;
};

class SavedLook : public WindowFixture, public testing::WithParamInterface<SavedLookCase> {};

// A look changed is a change that the closing question asks about, and
// "Yes" saves it to the document's file.
TEST_P(SavedLook, IsAskedAboutOnClosingAndSaved) {
    Draw("x-y; x+y");
    Unmodify();
    GetParam().Change(*Window, Desktop);
    Desktop.AnswerConfirm(TModalResult::Yes);
    Window->ExecuteQuit();
    EXPECT_EQ(Desktop.ConfirmQuestions.size(), 1u);
    EXPECT_FALSE(Window->isVisible());
    const std::string saved = ReadBytes(Folder.File("unmodified.vtl"));
    EXPECT_NE(saved.find("\nversion2\n"), std::string::npos) << saved;
    EXPECT_TRUE(saved.ends_with(GetParam().LookLines)) << saved;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedLook,
    testing::Values(SavedLookCase{"Colour",
                                  [](TVantorel2D& window, TScriptedDesktop& desktop) {
                                      desktop.AnswerColour(kOlive);
                                      window.ColourButtons[2]->click();
                                  },
                                  "default shown\ndefault shown\n#808000 shown\ndefault shown\n"},
                    SavedLookCase{"Hidden", [](TVantorel2D& window, TScriptedDesktop&) { window.ShowItems[1]->trigger(); },
                                  "default shown\ndefault hidden\ndefault shown\ndefault shown\n"}),
    [](const testing::TestParamInfo<SavedLookCase>& testCase) { return std::string(testCase.param.Name); });

// A document's looks show at once: colours, check boxes and menu items.
TEST_F(WindowFixture, AnOpenedDocumentShowsItsLooks) {
    std::string text = "KelVoru\nVantorel2D\nversion2\nx-y; x+y\n-2\n2\n-2\n2\n";
    for (int n = 0; n < 16; ++n) text += "0\n";
    text += "#808000 shown\ndefault hidden\ndefault shown\n#000080 hidden\n";
    const std::string fileName = Folder.File("looks.vtl");
    WriteBytes(fileName, text);
    Desktop.AnswerOpen(fileName);
    Window->Open();
    EXPECT_GT(CountPixelsOf(Panel(), kOlive), 100);
    EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[2]), 0);
    EXPECT_EQ(Window->ParamMeter({2, 1}).Buffer.Pixel(Window->MeterPos({2, 1}) > 100 ? 20 : 180, kGuideRow), kOlive);
    const std::array<bool, 4> shown{true, false, true, false};
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_EQ(Window->ShowChecks[n]->isChecked(), shown[n]) << n;
        EXPECT_EQ(Window->ShowItems[n]->isChecked(), shown[n]) << n;
    }
    EXPECT_FALSE(Window->Workspace.Modified());
}

}  // namespace
}  // namespace vantorel
