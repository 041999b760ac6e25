#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "formula/ConstTableLayout.h"
#include "jit/FormulaSnapshot.h"
#include "tests/viewer/PanelPixels.h"
#include "tests/viewer/WindowFixture.h"
#include "model/FunctionColors.h"

namespace vantorel {
namespace {

constexpr TColor32 kAxes = 0x00CCCCCC;

// Adds nothing to WindowFixture; it names the suite and is the common base of the parameterized
// fixtures below.
class DrawIt : public WindowFixture {};

TEST_F(DrawIt, DefaultFormulasAreDrawnInTheirColoursWithTheAxesThroughTheOrigin) {
    // Fixed values instead of the random ones of the start, for which a
    // formula may have nearly nothing in the domain.
    for (const TParamAddress a : kParametersInOrder) Window->Workspace.SetParameter(a, 0.5);
    Unmodify();
    Window->DrawIt->click();
    EXPECT_TRUE(Window->Drawing.CurvesValid);
    EXPECT_EQ(Window->FunctionCount(), 4);
    EXPECT_EQ(Window->InfoBar->Text(), "");
    EXPECT_EQ(Desktop.Beeps, 0);
    // Drawing changes nothing the document keeps.
    EXPECT_FALSE(Window->Drawing.Modified);

    for (std::int32_t k = 1; k <= 4; ++k) {
        EXPECT_GE(Window->Drawing.Store.Curve(k).Last, 0) << k;
        EXPECT_GT(CountPixelsOf(Panel(), FunctionColor32[k]), 100) << k;
    }
    EXPECT_EQ(Window->Drawing.Domain.AxesPixel, (TPoint{264, 264}));
    int onAxes = 0;
    for (int y = 0; y < kPanelSize; ++y)
        for (int x = 0; x < kPanelSize; ++x) {
            if (Panel().Pixel(x, y) != kAxes) continue;
            ASSERT_TRUE(x == 264 || y == 264) << x << ", " << y;
            ++onAxes;
        }
    EXPECT_GT(onAxes, 600);
}

// A Draw It that traces the curves there are again changes nothing to paint
// again; one that changes a formula repaints that formula alone.
TEST_F(DrawIt, OnlyCurvesThatChangedArePaintedAgain) {
    Draw("x^2+y^2-1; x-y");
    ASSERT_EQ(Retraced(), (std::array<bool, 4>{true, true, false, false}));
    Window->DrawIt->click();
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{false, false, false, false}));
    Draw("x^2+y^2-2; x-y");
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{true, false, false, false}));
}

TEST_F(DrawIt, EachFormulaGetsItsSevenParameterValues) {
    Window->DrawIt->click();
    for (std::int32_t k = 1; k <= 4; ++k) {
        const std::vector<double>& table = Window->Drawing.Formulas.Evaluator(k).ConstTable;
        const std::array<double, 7> expected = Window->Drawing.ParamValue.ForFormula(k);
        ASSERT_GE(table.size(), static_cast<std::size_t>(ParameterCell(7)));
        for (std::int32_t n = 0; n < 7; ++n) EXPECT_EQ(table[ParameterCell(n)], expected[n]) << k << " " << n;
    }
}

// One formula text and what a draw makes of it, for texts with at least one good piece.
struct PiecesCase {
    // Becomes the suffix of the test's name, so it must be unique and consist of letters and
    // digits.
    const char* Name;
    const char* Text;
    // Formula k is piece k: "" where the piece is rejected and draws nothing.
    std::vector<std::string> Formulas;
    // The info bar's text, which is empty when no piece was turned down.
    const char* Status;
};

class PiecesTest : public DrawIt, public testing::WithParamInterface<PiecesCase> {};

TEST_P(PiecesTest, UpToFourPiecesAreFormulasEachInItsPlace) {
    const PiecesCase& c = GetParam();
    Draw(c.Text);
    const std::int32_t count = static_cast<std::int32_t>(c.Formulas.size());
    ASSERT_EQ(Window->FunctionCount(), count);
    const auto drawn = [&](std::int32_t k) { return k <= count && !c.Formulas[k - 1].empty(); };
    for (std::int32_t k = 1; k <= count; ++k)
        if (drawn(k)) {
            EXPECT_EQ(Window->Drawing.Formulas.FunctionText[k], c.Formulas[k - 1]);
        }
    EXPECT_EQ(Window->InfoBar->Text(), c.Status);
    EXPECT_TRUE(Window->Drawing.CurvesValid);
    EXPECT_EQ(Desktop.Beeps, 0);
    for (std::int32_t k = 1; k <= 4; ++k)
        EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[k]) > 100, drawn(k)) << "colour " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PiecesTest,
    testing::Values(
        PiecesCase{"CircleAndLine", "x^2+y^2-1;x", {"x^2+y^2-1", "x"}, ""},
        PiecesCase{"TrailingSeparator", "x^2+y^2-1;", {"x^2+y^2-1"}, ""},
        PiecesCase{"EmptyPiece", "x^2+y^2-1;;y", {"x^2+y^2-1", "", "y"}, "Formula 2 (): Some field may be empty"},
        PiecesCase{"SecondOfFiveFails",
                   "x^2+y^2-1;x+;y;x-y;x+y",
                   {"x^2+y^2-1", "", "y", "x-y"},
                   "Formula 2 (x+): There is a sintax fault in the formula.; "
                   "Formula 5 (x+y): Only four formulas are drawn at once: this one is left out"},
        PiecesCase{"MisspelledFunction", "x^2+y^2-1;foo(x)-y;y", {"x^2+y^2-1", "", "y"},
                   "Formula 2 (foo(x)-y): You mispelled a function or variable"},
        PiecesCase{"EveryRejectedPieceIsNamed", "x+;y;2sinn(x)", {"", "y", ""},
                   "Formula 1 (x+): There is a sintax fault in the formula.; "
                   "Formula 3 (2sinn(x)): You mispelled a function or variable"},
        PiecesCase{"SixPieces", "x;y;x-y;x+y;x-2y;x+2y", {"x", "y", "x-y", "x+y"},
                   "Formula 5 (x-2y): Only four formulas are drawn at once: this one is left out; "
                   "Formula 6 (x+2y): Only four formulas are drawn at once: this one is left out"},
        PiecesCase{"OverSeveralLines", "x^2+y^2-1;\n x-y\n", {"x^2+y^2-1", " x-y"}, ""},
        PiecesCase{"OneFormulaALine", "sin(x)-y\ncos(x)-y", {"sin(x)-y", " cos(x)-y"}, ""},
        PiecesCase{"ALineEndingInAnOperatorGoesOn", "x^2+\ny^2-1\nx", {"x^2+y^2-1", " x"}, ""},
        PiecesCase{"EqualsSigns", "x^2+y^2=1;y=sin(x)", {"x^2+y^2=1", "y=sin(x)"}, ""},
        PiecesCase{"TwoEqualsSigns", "x=y=1;y=x", {"", "y=x"}, "Formula 1 (x=y=1): A formula may hold one \"=\" at most"}),
    [](const testing::TestParamInfo<PiecesCase>& testCase) { return testCase.param.Name; });

// The place of a piece is its own, whatever the pieces before it: a bad
// second piece leaves the third with the colour and the t of the third, and
// mending it changes nothing of the third.
TEST_F(DrawIt, APieceAfterARejectedOneKeepsItsNumberColourAndParameters) {
    Window->Workspace.SetParameter({3, 1}, 0.25);  // t of formula 2
    Window->Workspace.SetParameter({4, 1}, 0.5);   // t of formula 3
    for (const char* text : {"x^2+y^2=1; foo(x)=y; y=t", "x^2+y^2=1; x=y; y=t"}) {
        Draw(text);
        ASSERT_EQ(Window->FunctionCount(), 3);
        // y = 0.5 lies on panel row 264 - 0.5 x 132.
        const auto polylines = Polylines(3);
        ASSERT_FALSE(polylines.empty());
        for (const auto& polyline : polylines)
            for (const TFloatPoint& point : polyline) EXPECT_NEAR(point.Y, 198.0f, 0.01f);
        // On the boundary of rows 197 and 198, the line is row 198, at full ink.
        int ink = 0;
        for (int x = 0; x < kPanelSize; ++x) ink += CoverageOf(Panel().Pixel(x, 198), FunctionColor32[3]) >= 0.99;
        EXPECT_GT(ink, 500) << text;
    }
    EXPECT_EQ(Window->InfoBar->Text(), "");
}

// A Draw It whose pieces fail draws them not at all, and the others on the
// new domain, telling which failed: nothing of the last Draw stays.
TEST_F(DrawIt, AFailedPieceDrawsNothingAndTheOthersDrawOnTheNewDomain) {
    Draw("x^2+y^2=1; y=x");
    ASSERT_GT(CountPixelsOf(Panel(), FunctionColor32[1]), 100);
    Window->xMaxEdit->SetText("6");
    Draw("x^2+y^2=; y=x");
    EXPECT_EQ(Window->InfoBar->Text(), "Formula 1 (x^2+y^2=): There is a sintax fault in the formula.");
    EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[1]), 0);
    // y = x on -2..6 x -2..2: the origin is at column 132, a unit 66 pixels across and 132 up.
    EXPECT_GT(CountPixelsOf(Panel(), FunctionColor32[2]), 100);
    for (const auto& polyline : Polylines(2))
        for (const TFloatPoint& point : polyline) EXPECT_NEAR(point.Y - 264.0f, -(point.X - 132.0f) * 2.0f, 0.01f);
    // With no piece left that draws, no curve stays.
    Draw("foo; x+");
    EXPECT_EQ(Window->InfoBar->Text(), "No good functions entered: Formula 1 (foo): You mispelled a function or variable");
    EXPECT_EQ(CountPixelsOf(Panel(), FunctionColor32[2]), 0);
}

// A text without any good formula and the whole message it leads to.
struct FailedDrawCase {
    const char* Name;
    const char* Text;
    const char* Message;
};

class FailedFormulasTest : public DrawIt, public testing::WithParamInterface<FailedDrawCase> {};

TEST_P(FailedFormulasTest, WithoutAnyGoodFormulaTheDrawStopsWithABeep) {
    Draw(GetParam().Text);
    EXPECT_EQ(Window->InfoBar->Text(), GetParam().Message);
    EXPECT_EQ(Desktop.Beeps, 1);
    EXPECT_FALSE(Window->Drawing.CurvesValid);
    EXPECT_EQ(Window->Drawing.AcceptedCount(), 0);
}

// A text of blanks gives the bare message. When pieces were rejected, the first one's reason is
// appended and the others are not: "x+;;sin" has three bad pieces, but only formula 1 is named.
INSTANTIATE_TEST_SUITE_P(Texts, FailedFormulasTest,
                         testing::Values(FailedDrawCase{"Empty", " \n ", "No good functions entered"},
                                         FailedDrawCase{"OnlyBadPieces", "x+;;sin",
                                                        "No good functions entered: Formula 1 (x+): There is a sintax "
                                                        "fault in the formula."}),
                         [](const testing::TestParamInfo<FailedDrawCase>& testCase) { return testCase.param.Name; });

struct DomainCase {
    const char* Name;
    std::array<const char*, 4> Fields;  // xMin, xMax, yMin, yMax
    const char* Message;                // empty when the Draw succeeds
    // The corners are expected after failed draws too, because the fields read before the failure
    // are already stored. Index 0 is x and index 1 is y.
    DomainPoint MinCorner;
    DomainPoint MaxCorner;
};

class DomainFieldsTest : public DrawIt, public testing::WithParamInterface<DomainCase> {};

TEST_P(DomainFieldsTest, AreConstantFormulasAndMustLeaveTheDomainNonEmpty) {
    const DomainCase& c = GetParam();
    // Must keep the order of DomainCase::Fields, as the two arrays are paired by index.
    std::array<TEdit*, 4> edits{Window->xMinEdit, Window->xMaxEdit, Window->yMinEdit, Window->yMaxEdit};
    for (std::size_t n = 0; n < 4; ++n) edits[n]->SetText(c.Fields[n]);
    Draw("x^2+y^2-1");
    const bool succeeds = std::string(c.Message).empty();
    EXPECT_EQ(Window->Drawing.CurvesValid, succeeds);
    EXPECT_EQ(Window->InfoBar->Text(), c.Message);
    EXPECT_EQ(Desktop.Beeps, succeeds ? 0 : 1);
    EXPECT_DOUBLE_EQ(Window->Drawing.Domain.MinCorner[0], c.MinCorner[0]);
    EXPECT_DOUBLE_EQ(Window->Drawing.Domain.MinCorner[1], c.MinCorner[1]);
    EXPECT_DOUBLE_EQ(Window->Drawing.Domain.MaxCorner[0], c.MaxCorner[0]);
    EXPECT_DOUBLE_EQ(Window->Drawing.Domain.MaxCorner[1], c.MaxCorner[1]);
}

constexpr double kHalfPi = std::numbers::pi / 2;

// The fields are evaluated in order up to the first bad one: in Letter, xMin is stored as -1, the
// variable in xMax stops the reading, and the other values are 0. The comparison comes after all
// four are read, so EqualX and ReversedY show every value stored. x is compared before y, which is
// why BothEmpty reports only x.
INSTANTIATE_TEST_SUITE_P(
    Fields, DomainFieldsTest,
    testing::Values(
        DomainCase{"HalfPi", {"-pi/2", "pi/2", "-2", "2"}, "", {-kHalfPi, -2}, {kHalfPi, 2}},
        DomainCase{"Blanks", {" -1\t", "\n3 ", "  0", "4  "}, "", {-1, 0}, {3, 4}},
        DomainCase{"Letter", {"-1", "x", "-2", "2"}, "You mispelled a function or variable", {-1, 0}, {0, 0}},
        DomainCase{"EqualX", {"1", "1", "-2", "2"}, "The minimum of 'x' must be less than its maximum", {1, -2},
                   {1, 2}},
        DomainCase{"ReversedY", {"-2", "2", "2", "-2"}, "The minimum of 'y' must be less than its maximum", {-2, 2},
                   {2, -2}},
        DomainCase{"BothEmpty", {"3", "0", "3", "0"}, "The minimum of 'x' must be less than its maximum", {3, 3},
                   {0, 0}}),
    [](const testing::TestParamInfo<DomainCase>& testCase) { return testCase.param.Name; });

// "=" and line breaks draw what they say: the unit circle, and two curves
// where a line break separates sin(x)-y and cos(x)-y.
TEST_F(DrawIt, AnEquationDrawsTheCurveWhereBothSidesAreEqual) {
    // The circle of radius 1 must come out with a radius of 132 pixels around the origin at (264,
    // 264).
    Draw("x^2+y^2=1");
    ASSERT_EQ(Window->FunctionCount(), 1);
    for (const auto& polyline : Polylines(1))
        for (const TFloatPoint& point : polyline) EXPECT_NEAR(std::hypot(point.X - 264.0, point.Y - 264.0), 132, 0.01);
    Draw("sin(x)-y\ncos(x)-y");
    ASSERT_EQ(Window->FunctionCount(), 2);
    // The second colour appears only if the piece after the line break became a curve of its own.
    EXPECT_GT(CountPixelsOf(Panel(), FunctionColor32[2]), 100);
}

TEST_F(DrawIt, AxesStandAtTheMiddleWhereZeroIsOutsideTheDomain) {
    Window->xMinEdit->SetText("0");
    Window->xMaxEdit->SetText("4");
    Window->yMinEdit->SetText("-1");
    Window->yMaxEdit->SetText("3");
    Draw("x^2+y^2-1");
    // With x from 0 to 4, zero on the border counts as outside, so the axis stands at the middle,
    // 2, in column 2 x 132 = 264. Zero lies inside -1 to 3, so y keeps it; rows count down from
    // yMax, which gives 3 x 132 = 396.
    EXPECT_EQ(Window->Drawing.Domain.AxesPoint, (DomainPoint{2, 0}));
    EXPECT_EQ(Window->Drawing.Domain.AxesPixel, (TPoint{264, 396}));
    // Both sample points are clear of the circle, which is centred at (0, 396) here with a radius
    // of 132 pixels.
    EXPECT_EQ(Panel().Pixel(264, 10), kAxes);
    EXPECT_EQ(Panel().Pixel(10, 396), kAxes);
}

TEST_F(DrawIt, AFailedDrawLeavesTheOldPicture) {
    Window->DrawIt->click();
    // Copied after a good draw, so that the comparison below is with a picture that has curves in
    // it.
    const std::vector<TColor32> before = PixelsOf(Panel());
    Window->xMinEdit->SetText("1");
    Window->xMaxEdit->SetText("1");
    Window->DrawIt->click();
    EXPECT_FALSE(Window->Drawing.CurvesValid);
    EXPECT_EQ(PixelsOf(Panel()), before);
    EXPECT_EQ(Window->InfoBar->Text(), "The minimum of 'x' must be less than its maximum");
}

// A formula text beyond 64 KiB is refused before anything is parsed.
TEST_F(DrawIt, AFormulaTextBeyondItsLimitIsRefusedAtOnce) {
    // A good draw first, so that CurvesValid has to be reset by the refusal.
    Window->DrawIt->click();
    std::string text;
    while (text.size() < 100000) text += "x+";
    // The text has 100001 characters and is otherwise a well-formed sum, so its length is the only
    // reason to refuse it.
    Draw(text + "y");
    EXPECT_EQ(Window->InfoBar->Text(), "The formula text is longer than 65536 characters");
    EXPECT_EQ(Desktop.Beeps, 1);
    EXPECT_FALSE(Window->Drawing.CurvesValid);
}

TEST_F(DrawIt, ADrawClearsTheLastMessage) {
    // Leaves a message in the info bar, which the next draw has to remove even though it has
    // nothing to report itself.
    Draw("");
    EXPECT_EQ(Window->InfoBar->Text(), "No good functions entered");
    Draw("x");
    EXPECT_EQ(Window->InfoBar->Text(), "");
    EXPECT_TRUE(Window->Drawing.CurvesValid);
}

// One Draw It compiles each formula once, on the tracing job's thread and
// never on the window's, its certification and the threads that trace side
// by side included; another Draw It of the same text compiles nothing.
TEST_F(DrawIt, CompilesEachFormulaOnceAndNotOnTheWindowsThread) {
    const std::int64_t before = SnapshotsCompiled();
    const std::int64_t beforeHere = SnapshotsCompiledOnThisThread();
    Draw("x^2+y^2-1.25; x y-0.125; sin(2x)-y; x^3-y^2+0.375<0");
    EXPECT_EQ(SnapshotsCompiled() - before, 4);
    EXPECT_EQ(SnapshotsCompiledOnThisThread(), beforeHere);
    for (std::int32_t k = 1; k <= 4; ++k) EXPECT_GE(Window->Drawing.Store.Curve(k).Last, 0) << k;
    Window->DrawIt->click();
    Window->Workspace.FinishTracing();
    EXPECT_EQ(SnapshotsCompiled() - before, 4);
}

// The longest formulas, whose codes take many milliseconds to compile,
// leave the window's thread at once: it reads them and starts their trace.
TEST_F(DrawIt, ALongFormulaIsCompiledOffTheWindowsThread) {
    constexpr std::size_t kLongest = std::size_t{64} << 10;
    std::string squares = "x^2";
    while (squares.size() + 4 <= kLongest) squares += "+x^2";
    std::string powers = "x";
    for (int k = 0; k < 1000; ++k) powers += "^y";
    std::string chains = powers;
    while (chains.size() + powers.size() + 1 <= kLongest) chains += "+" + powers;
    Window->Workspace.TraceWait = std::chrono::milliseconds(0);
    const std::int64_t beforeHere = SnapshotsCompiledOnThisThread();
    for (const std::string& text : {squares, chains}) {
        StartDraw(text);
        EXPECT_TRUE(Window->Drawing.CurvesValid) << text.substr(0, 20);
        EXPECT_EQ(Window->InfoBar->Text(), "");
    }
    EXPECT_EQ(SnapshotsCompiledOnThisThread(), beforeHere);
}

}  // namespace
}  // namespace vantorel
