#include <gtest/gtest.h>

#include <array>
#include <string>

#include "formula/ConstTableLayout.h"
#include "model/FieldText.h"
#include "tests/viewer/MouseFixture.h"
#include "model/MeterScale.h"

namespace vantorel {
namespace {

constexpr TParamAddress kP{1, 1};
constexpr TParamAddress kQ{1, 2};
constexpr TParamAddress kSecondU{3, 2};
constexpr auto kPCell = static_cast<std::size_t>(ParameterCell(0));
constexpr TColor32 kCursorGrey = 0xFF7F7F7F;

std::string FieldText(double value) {
    std::string text;
    // Seven characters are kept and the rest is cut, not rounded: 0.015868 becomes 0.01586.
    FormatCut(text, 7, value);
    return text;
}

TEST(ColumnValue, IsZeroAtTheMiddleColumn) { EXPECT_EQ(ColumnValue(98), 0.0); }

TEST(ColumnValue, ReachesAbout31AndAHalfAtTheEnds) {
    EXPECT_NEAR(ColumnValue(1), -31.5021, 1e-4);
    EXPECT_NEAR(ColumnValue(195), 31.5021, 1e-4);
}

TEST(ColumnValue, OneColumnRightOfTheMiddleShowsAs0_01586) {
    EXPECT_NEAR(ColumnValue(99), 0.015868, 1e-6);
    EXPECT_EQ(FieldText(ColumnValue(99)), "0.01586");
}

TEST(ColumnValue, IsTheInverseOfMeterColumnOnEveryColumn) {
    // The round trip has to be exact, because a drag stores ColumnValue(column) and MeterPos must
    // then give the same column back.
    for (std::int32_t column = 1; column <= 195; ++column) EXPECT_EQ(MeterColumn(ColumnValue(column)), column);
}

class MeterDrag : public MouseFixture {
protected:
    TPaintBox32& Meter(TParamAddress a) { return Window->ParamMeter(a); }

    // A press at the cursor, a drag to column, a release.
    void Drag(TParamAddress a, std::int32_t column) {
        Press(Meter(a), Window->MeterPos(a), 8);
        Move(Meter(a), column, 8);
        Release(Meter(a), column, 8);
    }
};

TEST_F(MeterDrag, DraggingPRetracesTheFormulasThatContainIt) {
    Window->DrawIt->click();
    ASSERT_TRUE(Window->Workspace.Drawn());
    Unmodify();
    Retraced();
    const auto before = AllPolylines();
    const std::int32_t column = Window->MeterPos(kP) == 150 ? 40 : 150;
    Drag(kP, column);

    EXPECT_EQ(Window->MeterPos(kP), column);
    EXPECT_EQ(Window->ParamValue(kP), ColumnValue(column));
    EXPECT_EQ(Window->ParamEdit(kP).Text(), FieldText(ColumnValue(column)));
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{true, false, false, true}));
    EXPECT_EQ(Window->Workspace.Drawing().Formulas().Evaluator(1).ConstTable[kPCell], ColumnValue(column));
    EXPECT_EQ(Window->Workspace.Drawing().Formulas().Evaluator(4).ConstTable[kPCell], ColumnValue(column));
    const auto after = AllPolylines();
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_NE(after[3], before[3]);
    EXPECT_TRUE(Window->Workspace.Modified());
    EXPECT_EQ(Meter(kP).Buffer.Pixel(column, 2), kCursorGrey);
    EXPECT_EQ(Meter(kP).Buffer.Pixel(column + 1, 12), kCursorGrey);
}

TEST_F(MeterDrag, AParameterOfAMissingFormulaChangesOnlyItsValueMeterAndTheDocument) {
    Draw("x^2+y^2-1");
    ASSERT_EQ(Window->FunctionCount(), 1);
    Unmodify();
    Retraced();
    // Any redraw would repaint this.
    Window->CurvesBox->Buffer.Clear(0xFF000000);
    Drag(kSecondU, 60);

    EXPECT_EQ(Window->ParamValue(kSecondU), ColumnValue(60));
    EXPECT_EQ(Window->ParamEdit(kSecondU).Text(), FieldText(ColumnValue(60)));
    EXPECT_EQ(Meter(kSecondU).Buffer.Pixel(60, 5), kCursorGrey);
    // The field's new text is a change a save would keep.
    EXPECT_TRUE(Window->Workspace.Modified());
    // No formula uses it: none is marked, and nothing is traced or drawn.
    EXPECT_EQ(Retraced(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(Panel().Pixel(264, 264), 0xFF000000);
}

TEST_F(MeterDrag, BeforeTheFirstDrawChangesOnlyTheValueAndTheDocument) {
    Unmodify();
    // Column 40 is left of every cursor a random start value gives (98..147).
    Drag(kP, 40);
    EXPECT_EQ(Window->ParamValue(kP), ColumnValue(40));
    EXPECT_TRUE(Window->Workspace.Modified());
    EXPECT_EQ(Window->Workspace.Curve(1).Last, -1);
}

TEST_F(MeterDrag, ATypedHundredStandsAtTheLastColumnAndThenFollowsThePointer) {
    Activate();
    Window->DrawIt->click();
    Type(Window->ParamEdit(kP), "100");
    ASSERT_EQ(Window->ParamValue(kP), 100.0);
    // 100 lies beyond the 31.5 or so at the last column, so the cursor is held at 195 while the
    // value stays 100.
    EXPECT_EQ(Window->MeterPos(kP), 195);
    EXPECT_EQ(Meter(kP).Buffer.Pixel(195, 2), kCursorGrey);

    Press(Meter(kP), 195, 8);
    // A move to the cursor's own column must leave the value, or 100 would drop to
    // ColumnValue(195).
    Move(Meter(kP), 195, 8);
    EXPECT_EQ(Window->ParamValue(kP), 100.0);
    Move(Meter(kP), 150, 8);
    EXPECT_EQ(Window->MeterPos(kP), 150);
    EXPECT_EQ(Window->ParamValue(kP), ColumnValue(150));
}

TEST_F(MeterDrag, APressAndReleaseWithoutAMoveLeavesTheValue) {
    Window->DrawIt->click();
    const double value = Window->ParamValue(kP);
    Press(Meter(kP), 20, 8);
    Release(Meter(kP), 20, 8);
    EXPECT_EQ(Window->ParamValue(kP), value);
    // Start values put the cursor in columns 98 to 147, so it cannot be at 20 by chance.
    EXPECT_NE(Window->MeterPos(kP), 20);
}

TEST_F(MeterDrag, OnlyThePressedMeterDrags) {
    Window->DrawIt->click();
    const double q = Window->ParamValue(kQ);
    Press(Meter(kP), Window->MeterPos(kP), 8);
    Move(Meter(kQ), 20, 8);
    EXPECT_EQ(Window->ParamValue(kQ), q);
    // p's drag is still on after the ignored move over q.
    Move(Meter(kP), 20, 8);
    EXPECT_EQ(Window->ParamValue(kP), ColumnValue(20));
}

TEST_F(MeterDrag, AReleaseOnAnyMeterEndsTheDrag) {
    Window->DrawIt->click();
    const double value = Window->ParamValue(kP);
    Press(Meter(kP), Window->MeterPos(kP), 8);
    Release(Meter(kQ), 0, 0);
    Move(Meter(kP), 20, 8);
    EXPECT_EQ(Window->ParamValue(kP), value);
}

// A quick drag leaves the meter between two moves; the cursor goes to the
// end it left by, and so does the value.
TEST_F(MeterDrag, PastEitherEndReachesThatEndsValue) {
    Window->DrawIt->click();
    Press(Meter(kP), Window->MeterPos(kP), 8);
    Move(Meter(kP), 160, 8);
    Move(Meter(kP), 260, 8);
    EXPECT_EQ(Window->MeterPos(kP), 195);
    EXPECT_EQ(Window->ParamValue(kP), ColumnValue(195));
    EXPECT_EQ(Window->ParamEdit(kP).Text(), FieldText(ColumnValue(195)));
    Move(Meter(kP), -40, 8);
    EXPECT_EQ(Window->MeterPos(kP), 1);
    EXPECT_EQ(Window->ParamValue(kP), ColumnValue(1));
    Release(Meter(kP), -40, 8);
}

TEST_F(MeterDrag, PastTheEndOfARangedMeterReachesItsMaximumThoughTheStepDoesNotDivideIt) {
    Window->DrawIt->click();
    ASSERT_TRUE(Window->Workspace.SetRange(kP, TRangeTexts{"0", "1", "0.3"}));
    Press(Meter(kP), Window->MeterPos(kP), 8);
    Move(Meter(kP), 100, 8);
    Move(Meter(kP), 300, 8);
    EXPECT_EQ(Window->ParamValue(kP), 1.0);
    EXPECT_EQ(Window->ParamEdit(kP).Text(), "1.00000");
}

// Moves during a drag of p that take effect, and those that leave the value;
// past an end the cursor is held at that end.
struct MoveCase {
    const char* Name;
    std::int32_t X;
    bool LeftHeld;
    bool Takes;
    std::int32_t Column;
};

class MeterMoveTest : public MeterDrag, public testing::WithParamInterface<MoveCase> {};

TEST_P(MeterMoveTest, SetsTheValueOnlyOnTheMetersColumnsWithTheLeftButton) {
    const MoveCase& c = GetParam();
    Window->DrawIt->click();
    // Start from the middle, so that every case's column differs from the cursor's.
    Press(Meter(kP), 98, 8);
    Move(Meter(kP), 97, 8);
    Move(Meter(kP), 98, 8);
    ASSERT_EQ(Window->MeterPos(kP), 98);
    Unmodify();
    Move(Meter(kP), c.X, 8, c.LeftHeld ? kLeftHeld : kNoKeys);
    EXPECT_EQ(Window->ParamValue(kP), c.Takes ? ColumnValue(c.Column) : 0.0);
    EXPECT_EQ(Window->MeterPos(kP), c.Takes ? c.Column : 98);
    EXPECT_EQ(Window->ParamEdit(kP).Text(), c.Takes ? FieldText(ColumnValue(c.Column)) : "0.00000");
    EXPECT_EQ(Window->Workspace.Modified(), c.Takes);
}

INSTANTIATE_TEST_SUITE_P(Moves, MeterMoveTest,
                         testing::Values(MoveCase{"FirstColumn", 1, true, true, 1},
                                         MoveCase{"LastColumn", 195, true, true, 195},
                                         MoveCase{"ColumnZero", 0, true, true, 1},
                                         MoveCase{"PastTheRightEdge", 196, true, true, 195},
                                         MoveCase{"LeftOfTheMeter", -30, true, true, 1},
                                         MoveCase{"FarRight", 400, true, true, 195},
                                         MoveCase{"WithoutTheLeftButton", 120, false, false, 98}),
                         [](const testing::TestParamInfo<MoveCase>& testCase) { return testCase.param.Name; });

// The field shows seven characters of a dragged value; the document keeps
// all of it, and opening it gives back the same value and the same curves.
TEST_F(MeterDrag, ADraggedValueIsSavedAndOpenedExactly) {
    Window->DrawIt->click();
    Drag(kP, 99);
    const double dragged = Window->ParamValue(kP);
    ASSERT_EQ(dragged, ColumnValue(99));
    EXPECT_EQ(Window->ParamEdit(kP).Text(), "0.01586");
    const auto before = AllPolylines();
    Desktop.AnswerSave(Folder.File("dragged"));
    Window->SaveAs();

    Window->ParamEdit(kP).SetText("0");
    Window->ParamEdit(kP).setModified(true);
    Window->EditingDone(Window->ParamEdit(kP));
    ASSERT_NE(Window->ParamValue(kP), dragged);
    Desktop.AnswerConfirm(TModalResult::No);
    Desktop.AnswerOpen(Folder.File("dragged.vtl"));
    Window->Open();
    EXPECT_EQ(Window->ParamValue(kP), dragged);
    EXPECT_EQ(AllPolylines(), before);
}

}  // namespace
// While the meter is held each move shows the fast picture at once; the
// check that it misses nothing starts when the meter is released.
TEST_F(MeterDrag, ThePictureIsCheckedWhenTheMeterRests) {
    Draw("x^2+y^2-1-p");
    ASSERT_FALSE(Window->Workspace.Tracing());
    Press(Meter(kP), Window->MeterPos(kP), 8);
    Move(Meter(kP), 40, 8);
    Move(Meter(kP), 60, 8);
    EXPECT_FALSE(Window->Workspace.Tracing());
    Release(Meter(kP), 60, 8);
    EXPECT_TRUE(Window->Workspace.Tracing());
    EXPECT_FALSE(Window->Workspace.TracingFast());
    Window->Workspace.FinishTracing();
    EXPECT_FALSE(Window->Workspace.Tracing());
}

}  // namespace vantorel
