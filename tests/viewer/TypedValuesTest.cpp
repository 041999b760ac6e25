#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "formula/ConstTableLayout.h"
#include "tests/viewer/PanelPixels.h"
#include "tests/viewer/WindowFixture.h"
#include "workspace/FieldNames.h"
#include "model/MeterScale.h"

namespace vantorel {
namespace {

constexpr TParamAddress kP{1, 1};
constexpr TParamAddress kFirstU{2, 2};
constexpr TParamAddress kThirdT{4, 1};
constexpr TParamAddress kFourthT{5, 1};
constexpr auto kPCell = static_cast<std::size_t>(ParameterCell(0));
constexpr auto kUCell = static_cast<std::size_t>(ParameterCell(5));

// Values typed into the fields of a shown, active window.
class TypedValues : public WindowFixture {
protected:
    // The window must exist before it can be activated, so the base class runs first. Qt gives
    // keyboard focus to the fields of an active window, and leaving a field is what ends an edit
    // here.
    void SetUp() override {
        WindowFixture::SetUp();
        Activate();
    }

    using Retraces = std::array<bool, 4>;
    Retraces RetraceMarks() { return Retraced(); }

    // The copy is a snapshot: a later trace does not alter it, so it can be compared with the
    // curves after an edit.
    std::array<std::vector<std::vector<TFloatPoint>>, 4> AllPolylines() const {
        return {Polylines(1), Polylines(2), Polylines(3), Polylines(4)};
    }
};

// What is drawn is what the fields say: a value typed before the first
// Draw is the one the Draw uses.
TEST_F(TypedValues, BeforeTheFirstDrawAreTakenByTheDraw) {
    Type(Window->ParamEdit(kP), "0.5");
    EXPECT_EQ(Window->ParamValue(kP), 0.5);
    EXPECT_EQ(Window->MeterPos(kP), MeterColumn(0.5));
    EXPECT_TRUE(Window->Workspace.Modified());
    Window->DrawIt->click();
    ASSERT_TRUE(Window->Workspace.Drawn());
    EXPECT_EQ(Window->Workspace.Drawing().Formulas().Evaluator(1).ConstTable[kPCell], 0.5);
    EXPECT_EQ(Window->ParamEdit(kP).Text(), "0.5");
}

TEST_F(TypedValues, ACommonParameterRetracesOnlyTheFormulasThatUseIt) {
    Window->DrawIt->click();
    Unmodify();
    const auto before = AllPolylines();
    Type(Window->ParamEdit(kP), "2");
    EXPECT_EQ(Window->ParamValue(kP), 2.0);
    EXPECT_EQ(Window->MeterPos(kP), MeterColumn(2.0));
    EXPECT_EQ(RetraceMarks(), (Retraces{true, false, false, true}));
    EXPECT_EQ(Window->Workspace.Drawing().Formulas().Evaluator(1).ConstTable[kPCell], 2.0);
    EXPECT_EQ(Window->Workspace.Drawing().Formulas().Evaluator(4).ConstTable[kPCell], 2.0);
    const auto after = AllPolylines();
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_NE(after[3], before[3]);
    EXPECT_TRUE(Window->Workspace.Modified());
    EXPECT_EQ(Desktop.Beeps, 0);
}

TEST_F(TypedValues, AParameterTheFormulaDoesNotUseRetracesNothing) {
    Window->DrawIt->click();
    Unmodify();
    const auto before = AllPolylines();
    const double oldCell = Window->Workspace.Drawing().Formulas().Evaluator(1).ConstTable[kUCell];
    Type(Window->ParamEdit(kFirstU), "3");
    EXPECT_EQ(Window->ParamValue(kFirstU), 3.0);
    EXPECT_EQ(RetraceMarks(), (Retraces{false, false, false, false}));
    EXPECT_EQ(Window->Workspace.Drawing().Formulas().Evaluator(1).ConstTable[kUCell], oldCell);
    EXPECT_EQ(AllPolylines(), before);
    EXPECT_TRUE(Window->Workspace.Modified());
}

TEST_F(TypedValues, AFormulasOwnParameterRetracesThatFormulaOnly) {
    Window->DrawIt->click();
    Type(Window->ParamEdit(kThirdT), "1.5");
    // The fourth formula has a t as well, but that is its own, in group 5, so its mark stays off.
    EXPECT_EQ(RetraceMarks(), (Retraces{false, false, true, false}));
}

TEST_F(TypedValues, AParameterOfAMissingFormulaOnlyChangesItsValue) {
    Draw("x^2+y^2-1");
    Unmodify();
    Type(Window->ParamEdit(kFourthT), "7");
    EXPECT_EQ(Window->ParamValue(kFourthT), 7.0);
    EXPECT_EQ(Window->MeterPos(kFourthT), MeterColumn(7.0));
    EXPECT_EQ(RetraceMarks(), (Retraces{false, false, false, false}));
    EXPECT_TRUE(Window->Workspace.Modified());
}

TEST_F(TypedValues, TheSameValueInAnotherFormChangesNoCurve) {
    Window->DrawIt->click();
    Window->ParamEdit(kP).SetText("0.75");
    Window->Workspace.SetParameter(kP, 0.75);
    Retraced();
    Type(Window->ParamEdit(kP), "3/4");
    EXPECT_EQ(Window->ParamValue(kP), 0.75);
    EXPECT_EQ(RetraceMarks(), (Retraces{false, false, false, false}));
    EXPECT_FALSE(Window->ParamEdit(kP).NotInUse());
    EXPECT_EQ(Desktop.Beeps, 0);
    // The field's text is the document's, so a save has something new to keep.
    EXPECT_TRUE(Window->Workspace.Modified());
}

// Text is typed into p; Message is the whole status bar text expected for it, compared letter for
// letter.
struct RefusedCase {
    const char* Name;
    const char* Text;
    const char* Message;
};

class RefusedParameterTest : public TypedValues, public testing::WithParamInterface<RefusedCase> {};

// A text the field does not take beeps, says why in the status bar, and
// shows in red until a good value is typed; the value and the curves stay.
TEST_P(RefusedParameterTest, IsToldAndShownAsNotInUse) {
    Window->DrawIt->click();
    Window->ParamEdit(kP).SetText("0.75");
    Window->Workspace.SetParameter(kP, 0.75);
    Retraced();
    const std::vector<TColor32> picture = PixelsOf(Panel());
    Type(Window->ParamEdit(kP), GetParam().Text);
    EXPECT_EQ(Window->ParamValue(kP), 0.75);
    EXPECT_EQ(RetraceMarks(), (Retraces{false, false, false, false}));
    EXPECT_EQ(PixelsOf(Panel()), picture);
    EXPECT_EQ(Window->InfoBar->Text(), GetParam().Message);
    EXPECT_EQ(Desktop.Beeps, 1);
    EXPECT_EQ(Window->ParamEdit(kP).Text(), GetParam().Text);
    EXPECT_TRUE(Window->ParamEdit(kP).NotInUse());
    EXPECT_EQ(Window->ParamEdit(kP).palette().color(QPalette::Text), QColor(Qt::red));

    // Leaving the field again without typing says nothing more.
    Window->ParamEdit(kP).setFocus(Qt::OtherFocusReason);
    Window->fEdit->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Desktop.Beeps, 1);

    Type(Window->ParamEdit(kP), "2");
    EXPECT_EQ(Window->ParamValue(kP), 2.0);
    EXPECT_FALSE(Window->ParamEdit(kP).NotInUse());
    EXPECT_NE(Window->ParamEdit(kP).palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(RetraceMarks(), (Retraces{true, false, false, true}));
}

// 10^309 is beyond the largest double, about 1.8 * 10^308, and counts as not finite. 1/0 must be
// told apart from such an overflow and is reported as not defined, like 0/0 or a function outside
// its domain.
INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedParameterTest,
    testing::Values(RefusedCase{"NotAConstant", "x", "p = x is not taken: You mispelled a function or variable"},
                    RefusedCase{"SyntaxFault", "2+", "p = 2+ is not taken: There is a sintax fault in the formula."},
                    RefusedCase{"Empty", "", "p =  is not taken: Some field may be empty"},
                    RefusedCase{"Infinite", "10^309", "p = 10^309 is not taken: The value is not a finite number"},
                    RefusedCase{"MinusInfinite", "-10^309",
                                "p = -10^309 is not taken: The value is not a finite number"},
                    RefusedCase{"DivisionByZero", "1/0", "p = 1/0 is not taken: The value is not defined"},
                    RefusedCase{"ZeroByZero", "0/0", "p = 0/0 is not taken: The value is not defined"},
                    RefusedCase{"RootOfANegative", "sqrt(-1)", "p = sqrt(-1) is not taken: The value is not defined"},
                    RefusedCase{"LogarithmOfZero", "ln(0)", "p = ln(0) is not taken: The value is not defined"},
                    RefusedCase{"ArcsineBeyondOne", "arcsin(2)",
                                "p = arcsin(2) is not taken: The value is not defined"},
                    RefusedCase{"CotangentOfZero", "cot(0)", "p = cot(0) is not taken: The value is not defined"}),
    [](const testing::TestParamInfo<RefusedCase>& testCase) { return testCase.param.Name; });

// A field holds at most 4096 characters: a longer paste is cut there.
TEST_F(TypedValues, AFieldTakesNoMoreThanItsLimit) {
    // One parameter field and one bound field stand for the two kinds. The old text is selected so
    // that the paste replaces it.
    for (TEdit* edit : {&Window->ParamEdit(kP), Window->xMaxEdit}) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        edit->insert(QString(5000, '1'));
        EXPECT_EQ(edit->Text().size(), 4096u);
    }
}

TEST_F(TypedValues, AMessageNamesTheParameterOfItsFormula) {
    // No Draw is needed before a text is checked. A parameter's own name is no constant, so "t" is
    // refused even in the field of t.
    Type(Window->ParamEdit(kThirdT), "t");
    EXPECT_EQ(Window->InfoBar->Text(), "t of the third function = t is not taken: You mispelled a function or variable");
}

// Taken means that the domain changed and the curves were traced. A bound equal to the old one is
// neither taken nor refused: Taken is false and Message is empty.
struct BoundCase {
    const char* Name;
    std::int32_t Tag;  // 1..4: xMin, xMax, yMin, yMax
    const char* Text;
    bool Taken;
    const char* Message;  // empty when the text is taken
    DomainPoint MinCorner;
    DomainPoint MaxCorner;
};

class TypedBoundTest : public TypedValues, public testing::WithParamInterface<BoundCase> {};

TEST_P(TypedBoundTest, IsTakenOnlyWhenTheDomainStaysNonEmpty) {
    const BoundCase& c = GetParam();
    Window->DrawIt->click();
    Unmodify();
    Retraced();
    const std::vector<TColor32> picture = PixelsOf(Panel());
    std::array<TEdit*, 4> edits{Window->xMinEdit, Window->xMaxEdit, Window->yMinEdit, Window->yMaxEdit};
    TEdit& edit = *edits[c.Tag - 1];
    Type(edit, c.Text);

    const TDomainRecord& domain = Window->Workspace.Domain();
    EXPECT_EQ(domain.MinCorner(), c.MinCorner);
    EXPECT_EQ(domain.MaxCorner(), c.MaxCorner);
    EXPECT_EQ(domain.PanelScale()[0], 528 / (c.MaxCorner[0] - c.MinCorner[0]));
    EXPECT_EQ(domain.PanelScale()[1], 528 / (c.MaxCorner[1] - c.MinCorner[1]));
    EXPECT_EQ(domain.AxesPoint(), (DomainPoint{0, 0}));
    EXPECT_TRUE(Window->Workspace.Modified());
    EXPECT_EQ(RetraceMarks(), (Retraces{c.Taken, c.Taken, c.Taken, c.Taken}));
    EXPECT_EQ(PixelsOf(Panel()) != picture, c.Taken);
    EXPECT_EQ(edit.Text(), c.Text);
    const bool refused = std::string(c.Message) != "";
    EXPECT_EQ(Window->InfoBar->Text(), c.Message);
    EXPECT_EQ(Desktop.Beeps, refused ? 1 : 0);
    EXPECT_EQ(edit.NotInUse(), refused);
}

// Equal bounds are refused like reversed ones, since a width of 0 leaves nothing to divide the
// panel by. "-4/2" is the old -2 in another form, "sqrt(9)" gives 3, and the e in "1.5e-6" is read
// as an exponent, not as a name.
INSTANTIATE_TEST_SUITE_P(
    Bounds, TypedBoundTest,
    testing::Values(
        BoundCase{"SmallerXMin", 1, "-3", true, "", {-3, -2}, {2, 2}},
        BoundCase{"XMinAtXMax", 1, "2", false, "xmin = 2 is not taken: The minimum of 'x' must be less than its maximum",
                  {-2, -2}, {2, 2}},
        BoundCase{"SameXMin", 1, "-4/2", false, "", {-2, -2}, {2, 2}},
        BoundCase{"XMaxBelowXMin", 2, "-3", false,
                  "xmax = -3 is not taken: The minimum of 'x' must be less than its maximum", {-2, -2}, {2, 2}},
        BoundCase{"XMaxAsFormula", 2, "sqrt(9)", true, "", {-2, -2}, {3, 2}},
        BoundCase{"InfiniteXMax", 2, "10^309", false, "xmax = 10^309 is not taken: The value is not a finite number",
                  {-2, -2}, {2, 2}},
        BoundCase{"YMinAboveYMax", 3, "2.5", false,
                  "ymin = 2.5 is not taken: The minimum of 'y' must be less than its maximum", {-2, -2}, {2, 2}},
        BoundCase{"LargerYMin", 3, "-1", true, "", {-2, -1}, {2, 2}},
        BoundCase{"SmallerYMax", 4, "1", true, "", {-2, -2}, {2, 1}},
        BoundCase{"YMaxNotAConstant", 4, "y", false, "ymax = y is not taken: You mispelled a function or variable",
                  {-2, -2}, {2, 2}},
        BoundCase{"XMinDividedByZero", 1, "1/0", false, "xmin = 1/0 is not taken: The value is not defined",
                  {-2, -2}, {2, 2}},
        BoundCase{"XMaxInScientificNotation", 2, "1.5e-6", true, "", {-2, -2}, {1.5e-6, 2}},
        BoundCase{"YMaxInScientificNotation", 4, "2.5E3", true, "", {-2, -2}, {2, 2500}}),
    [](const testing::TestParamInfo<BoundCase>& testCase) { return testCase.param.Name; });

// Enter in a parameter field while the formula text is unfinished takes the
// value and then fails the Draw; values typed after it are taken too, and
// the next good Draw uses them all.
TEST_F(TypedValues, AfterAFailedDrawTypedValuesAreTakenByTheNextGoodDraw) {
    Window->DrawIt->click();
    Window->fEdit->SetText("x^2+y^2-p-");
    TEdit& p = Window->ParamEdit(kP);
    p.setFocus(Qt::OtherFocusReason);
    p.selectAll();
    QTest::keyClicks(&p, "4");
    QTest::keyClick(&p, Qt::Key_Return);
    ASSERT_FALSE(Window->Workspace.Drawn());
    EXPECT_EQ(Window->ParamValue(kP), 4.0);
    Type(Window->ParamEdit(kFirstU), "5");
    Type(*Window->xMinEdit, "-1");
    EXPECT_EQ(Window->ParamValue(kFirstU), 5.0);

    Draw("x^2+y^2-p+u");
    ASSERT_TRUE(Window->Workspace.Drawn());
    EXPECT_EQ(Window->Workspace.Drawing().Formulas().Evaluator(1).ConstTable[kPCell], 4.0);
    EXPECT_EQ(Window->Workspace.Drawing().Formulas().Evaluator(1).ConstTable[kUCell], 5.0);
    EXPECT_EQ(Window->Workspace.Domain().MinCorner()[0], -1.0);
    EXPECT_EQ(Desktop.Beeps, 1);
}

// The message of a refused value stays until the next action: Enter does
// not go on to Draw It, which would wipe it.
TEST_F(TypedValues, ARefusedValueKeepsItsMessageAfterEnter) {
    Window->DrawIt->click();
    Retraced();
    const std::pair<TEdit*, std::int32_t> fields[] = {{&Window->ParamEdit(kFirstU), FieldOfParameter(kFirstU)},
                                                      {Window->xMinEdit, kFirstDomainField}};
    for (const auto& [edit, field] : fields) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, "1/0");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(edit->NotInUse());
        EXPECT_EQ(Window->InfoBar->Text(), FieldName(field) + " = 1/0 is not taken: The value is not defined");
        EXPECT_EQ(RetraceMarks(), (Retraces{false, false, false, false}));
    }
}

TEST_F(TypedValues, EnterTakesTheValueAndDrawsAgain) {
    Window->DrawIt->click();
    TEdit& edit = Window->ParamEdit(kFirstU);
    edit.setFocus(Qt::OtherFocusReason);
    edit.selectAll();
    QTest::keyClicks(&edit, "4");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(Window->ParamValue(kFirstU), 4.0);
    // Draw It, the default button, traced every formula again.
    EXPECT_EQ(RetraceMarks(), (Retraces{true, true, true, true}));
    EXPECT_TRUE(Window->Workspace.Drawn());
}

}  // namespace
}  // namespace vantorel
