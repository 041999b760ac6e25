#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/MeterScale.h"
#include "tests/viewer/MouseFixture.h"

namespace vantorel {
namespace {

constexpr TParamAddress kOwnT{2, 1};
constexpr TColor32 kCursorGrey = 0xFF7F7F7F;

class MeterRange : public MouseFixture {
protected:
    void SetUp() override {
        MouseFixture::SetUp();
        Draw("x^2+y^2-t");
        ASSERT_TRUE(Window->Workspace.Drawn());
    }

    TPaintBox32& Meter() { return Window->ParamMeter(kOwnT); }

    void RightClick() {
        Press(Meter(), 50, 8, kNoKeys, TMouseButton::Right);
        Release(Meter(), 50, 8, TMouseButton::Right);
    }
};

// A right click asks for the range, opening on 0 to 2pi; the meter then
// spans it linearly, its cursor where the value lies in it, and a drag
// takes the values of the range.
TEST_F(MeterRange, ARightClickSetsTheRangeTheMeterSpans) {
    Desktop.AnswerRange(TRangeAnswer::Set, {"0", "4", "1"});
    const double value = Window->ParamValue(kOwnT);
    RightClick();
    ASSERT_EQ(Desktop.RangeQuestions.size(), 1u);
    EXPECT_EQ(Desktop.RangeQuestions[0].first, "Range of t of the first function");
    EXPECT_EQ(Desktop.RangeQuestions[0].second, (TRangeFields{"0", "2pi", ""}));
    EXPECT_EQ(Window->ParamValue(kOwnT), value);
    EXPECT_EQ(Window->MeterPos(kOwnT), MeterColumn(value, Window->Workspace.Range(kOwnT)));
    EXPECT_EQ(Meter().Buffer.Pixel(Window->MeterPos(kOwnT), 2), kCursorGrey);
    // The steps tick the guide line: 0, 1, 2, 3, 4 at columns 1, 49.5, 98, 146.5, 195.
    for (const std::int32_t column : {1, 50, 98, 146, 195}) EXPECT_NE(Meter().Buffer.Pixel(column, 9), 0xFFFFE8B0u) << column;

    Press(Meter(), Window->MeterPos(kOwnT), 8);
    Move(Meter(), 150, 8);
    Release(Meter(), 150, 8);
    EXPECT_EQ(Window->ParamValue(kOwnT), 3.0);
    EXPECT_EQ(Window->ParamEdit(kOwnT).Text(), "3.00000");
}

TEST_F(MeterRange, TheDialogOpensOnTheRangeAndCanTakeItAway) {
    Desktop.AnswerRange(TRangeAnswer::Set, {"-1", "1", ""});
    RightClick();
    Desktop.AnswerRange(TRangeAnswer::Clear);
    RightClick();
    EXPECT_EQ(Desktop.RangeQuestions[1].second, (TRangeFields{"-1", "1", ""}));
    EXPECT_FALSE(Window->Workspace.Range(kOwnT));
    EXPECT_EQ(Window->MeterPos(kOwnT), MeterColumn(Window->ParamValue(kOwnT)));
}

TEST_F(MeterRange, ACancelledOrRefusedRangeChangesNothing) {
    Unmodify();
    Desktop.AnswerRange(TRangeAnswer::Cancel);
    RightClick();
    Desktop.AnswerRange(TRangeAnswer::Set, {"2", "1", ""});
    Desktop.AnswerRange(TRangeAnswer::Cancel);
    RightClick();
    EXPECT_FALSE(Window->Workspace.Range(kOwnT));
    EXPECT_FALSE(Window->Workspace.Modified());
    EXPECT_EQ(Desktop.Beeps, 1);
}

// A refused range is told in a message naming what is wrong, and the dialog
// opens again on what was typed; a good one then is taken.
TEST_F(MeterRange, ARefusedRangeIsToldAndTheDialogKeepsWhatWasTyped) {
    Desktop.AnswerRange(TRangeAnswer::Set, {"0", "sqrt(-1)", "0.5"});
    Desktop.AnswerRange(TRangeAnswer::Set, {"0", "3", "0.5"});
    RightClick();
    ASSERT_EQ(Desktop.RangeQuestions.size(), 2u);
    EXPECT_EQ(Desktop.RangeQuestions[1].second, (TRangeFields{"0", "sqrt(-1)", "0.5"}));
    ASSERT_EQ(Desktop.Messages.size(), 1u);
    EXPECT_NE(Desktop.Messages[0].find("Maximum: The value is not defined"), std::string::npos) << Desktop.Messages[0];
    ASSERT_TRUE(Window->Workspace.Range(kOwnT));
    EXPECT_EQ(Window->Workspace.Range(kOwnT)->Max, 3.0);
}

// A step whose steps cannot be counted across the range is refused: no drag
// can then make the value infinite, and Save writes a document that opens.
TEST_F(MeterRange, AStepTooSmallToCountIsRefusedAndADragStaysFinite) {
    Desktop.AnswerRange(TRangeAnswer::Set, {"0", "1", "1e-320"});
    Desktop.AnswerRange(TRangeAnswer::Cancel);
    RightClick();
    EXPECT_FALSE(Window->Workspace.Range(kOwnT));
    EXPECT_EQ(Desktop.Messages, std::vector<std::string>{
                                    "Range of t of the first function: The step of a range is too small for its steps "
                                    "to be counted"});
    EXPECT_EQ(Desktop.Beeps, 1);

    Desktop.AnswerRange(TRangeAnswer::Set, {"1", "1e8", "1.1"});
    RightClick();
    ASSERT_TRUE(Window->Workspace.Range(kOwnT));
    Press(Meter(), Window->MeterPos(kOwnT), 8);
    Move(Meter(), 195, 8);
    Release(Meter(), 195, 8);
    EXPECT_TRUE(std::isfinite(Window->ParamValue(kOwnT)));
    EXPECT_LE(Window->ParamValue(kOwnT), 1e8);
    EXPECT_EQ(Window->Workspace.SaveProblem(), "");
}

}  // namespace
}  // namespace vantorel
