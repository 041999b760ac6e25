#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/TraceHelpers.h"
#include "model/DrawingHistory.h"

namespace vantorel::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kFormulas = "x^2+y^2-p;x-y";
constexpr TParamAddress kP{1, 1};

// A drawn drawing with its history; the steps of a test go through Step.
struct History {
    History() : Drawing(std::make_unique<TDrawing>()), Steps(*Drawing) {
        Drawing->TakeParameter({1, 1}, 1);
        Drawing->Draw({-2, -2}, {2, 2}, kFormulas);
    }

    void Step(const std::function<void(TDrawing&)>& change) {
        Steps.BeginStep();
        change(*Drawing);
        Steps.EndStep();
    }

    // One notch of a wheel burst at `time` after the start.
    void Notch(std::chrono::milliseconds time) {
        Steps.BeginStep();
        Drawing->StepView(TZoomStep{10, 0});
        Steps.EndBurstStep(TDrawingHistory::TClock::time_point{} + time);
    }

    std::unique_ptr<TDrawing> Drawing;
    TDrawingHistory Steps;
};

// The panel points of formula 1's polylines.
std::vector<std::vector<TFloatPoint>> Polylines(const TDrawing& drawing) {
    const WireArray& curve = drawing.Store().Curve(1);
    std::vector<std::vector<TFloatPoint>> polylines;
    for (std::int32_t j = 0; j <= curve.Last; ++j) {
        const Wire& wire = curve.Wires[j];
        polylines.emplace_back(wire.Points.begin(), wire.Points.begin() + (wire.Last + 1));
    }
    return polylines;
}

struct StepCase {
    const char* Name;
    std::function<void(TDrawing&)> Change;
};

class HistoryStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(HistoryStepTest, UndoRestoresTheStateBeforeAndRedoTheStateAfter) {
    History history;
    const TDrawingState before = history.Drawing->State();
    history.Step(GetParam().Change);
    const TDrawingState after = history.Drawing->State();
    ASSERT_NE(after, before);
    ASSERT_TRUE(history.Steps.CanUndo());

    history.Drawing->Mark({});
    ASSERT_TRUE(history.Steps.Undo());
    EXPECT_EQ(history.Drawing->State(), before);
    EXPECT_EQ(history.Drawing->Retrace(), (std::array<bool, 4>{true, true, false, false}));
    EXPECT_FALSE(history.Steps.CanUndo());

    ASSERT_TRUE(history.Steps.Redo());
    EXPECT_EQ(history.Drawing->State(), after);
    EXPECT_FALSE(history.Steps.CanRedo());
    EXPECT_TRUE(history.Steps.CanUndo());
}

// The curves after an undo are those of the state taken back, traced with
// its formulas and values.
TEST_P(HistoryStepTest, UndoneCurvesAreThoseOfTheStateBefore) {
    History history;
    const std::vector<std::vector<TFloatPoint>> circle = Polylines(*history.Drawing);
    history.Step(GetParam().Change);
    history.Drawing->ComputeCurves();

    history.Steps.Undo();
    history.Drawing->ComputeCurves();
    EXPECT_EQ(Polylines(*history.Drawing), circle);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, HistoryStepTest,
    ::testing::Values(
        StepCase{"Pan", [](TDrawing& d) { d.StepView(TPanStep{30, -12}); }},
        StepCase{"Zoom", [](TDrawing& d) { d.StepView(TZoomStep{40, 8}); }},
        StepCase{"DragOfSeveralMoves",
                 [](TDrawing& d) {
                     d.StepView(TPanStep{3, 0}), d.StepView(TPanStep{0, 5}), d.StepView(TZoomStep{2, 2});
                 }},
        StepCase{"TypedBound", [](TDrawing& d) { d.TakeBound(TDomainBound::YMax, 3); }},
        StepCase{"AxesMoved", [](TDrawing& d) { d.MoveAxis(true, {330, 396}), d.MoveAxis(false, {330, 396}); }},
        StepCase{"Parameter", [](TDrawing& d) { d.TakeParameter(kP, 0.25); }},
        StepCase{"NewText", [](TDrawing& d) { d.Prepare({-2, -2}, {2, 2}, "x*y - 0.1"); }},
        StepCase{"NewTextAndDomain", [](TDrawing& d) { d.Prepare({-1, -3}, {4, 2}, "x^3-y"); }}),
    [](const ::testing::TestParamInfo<StepCase>& testCase) { return std::string(testCase.param.Name); });

TEST(DrawingHistoryTest, UndoOfATextCompilesTheFormerText) {
    History history;
    history.Step([](TDrawing& d) { d.Prepare({-2, -2}, {2, 2}, "x-1"); });
    EXPECT_EQ(history.Drawing->Formulas().FunctionCount(), 1);
    history.Steps.Undo();
    EXPECT_EQ(history.Drawing->FormulaText(), kFormulas);
    EXPECT_EQ(history.Drawing->Formulas().FunctionCount(), 2);
    EXPECT_TRUE(history.Drawing->CurvesValid());
}

struct FailedDrawCase {
    const char* Name;
    DomainPoint MinCorner, MaxCorner;
    const char* Text;
};

class FailedDrawTest : public ::testing::TestWithParam<FailedDrawCase> {};

TEST_P(FailedDrawTest, IsUndoneByDrawingAgainAndRedoneByFailingAsItDid) {
    const FailedDrawCase& c = GetParam();
    History history;
    const TDrawingState before = history.Drawing->State();
    const auto draw = [&](TDrawing& d) { d.Prepare(c.MinCorner, c.MaxCorner, c.Text); };
    const std::string message = MessageOf([&] { history.Step(draw); });
    ASSERT_NE(message, "");
    ASSERT_FALSE(history.Drawing->CurvesValid());

    history.Steps.Undo();
    EXPECT_EQ(history.Drawing->State(), before);
    EXPECT_TRUE(history.Drawing->CurvesValid());
    EXPECT_EQ(MessageOf([&] { history.Steps.Redo(); }), message);
    EXPECT_FALSE(history.Drawing->CurvesValid());
    EXPECT_EQ(history.Drawing->FormulaText(), c.Text);
    EXPECT_EQ(history.Drawing->Domain().MinCorner(), c.MinCorner);
    EXPECT_TRUE(history.Steps.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(
    Draws, FailedDrawTest,
    ::testing::Values(FailedDrawCase{"EmptyRange", {2, -2}, {-2, 2}, kFormulas},
                      FailedDrawCase{"BadText", {-2, -2}, {2, 2}, "x+"},
                      FailedDrawCase{"BadTextAndDomain", {-1, -1}, {1, 1}, "x+"}),
    [](const ::testing::TestParamInfo<FailedDrawCase>& testCase) { return std::string(testCase.param.Name); });

struct UnchangedCase {
    const char* Name;
    std::function<void(TDrawing&)> Change;
};

class UnchangedStepTest : public ::testing::TestWithParam<UnchangedCase> {};

TEST_P(UnchangedStepTest, RecordsNothingAndKeepsRedo) {
    History history;
    history.Step([](TDrawing& d) { d.StepView(TPanStep{10, 10}); });
    history.Steps.Undo();
    history.Step(GetParam().Change);
    EXPECT_FALSE(history.Steps.CanUndo());
    EXPECT_TRUE(history.Steps.CanRedo());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, UnchangedStepTest,
    ::testing::Values(UnchangedCase{"NoMove", [](TDrawing&) {}},
                      UnchangedCase{"RefusedZoom", [](TDrawing& d) { d.StepView(TZoomStep{200, 0}); }},
                      UnchangedCase{"EqualBound", [](TDrawing& d) { d.TakeBound(TDomainBound::XMin, -2); }},
                      UnchangedCase{"EqualValue", [](TDrawing& d) { d.TakeParameter(kP, 1); }},
                      UnchangedCase{"SameDraw", [](TDrawing& d) { d.Prepare({-2, -2}, {2, 2}, kFormulas); }},
                      UnchangedCase{"PanAndBack",
                                    [](TDrawing& d) { d.StepView(TPanStep{0, 66}), d.StepView(TPanStep{0, -66}); }}),
    [](const ::testing::TestParamInfo<UnchangedCase>& testCase) { return std::string(testCase.param.Name); });

TEST(DrawingHistoryTest, ANewStepClearsRedo) {
    History history;
    history.Step([](TDrawing& d) { d.StepView(TPanStep{10, 0}); });
    history.Step([](TDrawing& d) { d.StepView(TPanStep{10, 0}); });
    history.Steps.Undo();
    ASSERT_TRUE(history.Steps.CanRedo());
    history.Step([](TDrawing& d) { d.TakeParameter(kP, 2); });
    EXPECT_FALSE(history.Steps.CanRedo());
    EXPECT_FALSE(history.Steps.Redo());
}

TEST(DrawingHistoryTest, UndoesStepsInTurnDownToTheFirst) {
    History history;
    std::vector<TDrawingState> states{history.Drawing->State()};
    for (const double p : {2.0, 3.0, 4.0}) {
        history.Step([p](TDrawing& d) { d.TakeParameter(kP, p); });
        states.push_back(history.Drawing->State());
    }
    for (auto state = states.rbegin() + 1; state != states.rend(); ++state) {
        ASSERT_TRUE(history.Steps.Undo());
        EXPECT_EQ(history.Drawing->State(), *state);
    }
    EXPECT_FALSE(history.Steps.Undo());
    EXPECT_EQ(history.Drawing->State(), states.front());
    for (auto state = states.begin() + 1; state != states.end(); ++state) {
        ASSERT_TRUE(history.Steps.Redo());
        EXPECT_EQ(history.Drawing->State(), *state);
    }
}

TEST(DrawingHistoryTest, KeepsTheLatestStepsUpToItsDepth) {
    History history;
    const std::size_t steps = TDrawingHistory::kDepth + 5;
    for (std::size_t k = 1; k <= steps; ++k)
        history.Step([k](TDrawing& d) { d.TakeParameter(kP, static_cast<double>(k) + 1); });
    std::size_t undone = 0;
    while (history.Steps.Undo()) ++undone;
    EXPECT_EQ(undone, TDrawingHistory::kDepth);
    EXPECT_EQ(history.Drawing->ParamValue().Value(1, 1), 6.0);
}

TEST(DrawingHistoryTest, RecordsNothingBeforeTheFirstGoodDraw) {
    TDrawing drawing;
    TDrawingHistory steps(drawing);
    steps.BeginStep();
    drawing.TakeParameter(kP, 0.5);
    steps.EndStep();
    steps.BeginStep();
    drawing.Draw({-2, -2}, {2, 2}, kFormulas);
    steps.EndStep();
    EXPECT_FALSE(steps.CanUndo());
}

TEST(DrawingHistoryTest, UndoEndsTheOpenStepFirst) {
    History history;
    const TDrawingState before = history.Drawing->State();
    history.Steps.BeginStep();
    history.Drawing->StepView(TPanStep{20, 0});
    ASSERT_TRUE(history.Steps.Undo());
    EXPECT_EQ(history.Drawing->State(), before);
    history.Steps.EndStep();
    EXPECT_FALSE(history.Steps.CanUndo());
}

// A step taken while p plays keeps p at the value its play started from:
// undone, the step brings back that value, not one from the middle of the play.
TEST(DrawingHistoryTest, AHeldValueStandsForThePlayedOneInEveryStep) {
    History history;
    history.Steps.Hold(kP, 1);
    history.Drawing->PlayParameters(std::vector<std::pair<TParamAddress, double>>{{kP, 1.7}});
    history.Step([](TDrawing& d) { d.StepView(TPanStep{10, 0}); });
    history.Drawing->PlayParameters(std::vector<std::pair<TParamAddress, double>>{{kP, 2.4}});
    // A frame alone is no step.
    history.Step([](TDrawing&) {});
    // The stop: the value played to becomes the drawing's.
    history.Step([&](TDrawing&) { history.Steps.Release(kP); });

    ASSERT_TRUE(history.Steps.Undo());
    EXPECT_EQ(history.Drawing->ParamValue().Value(1, 1), 1.0);
    ASSERT_TRUE(history.Steps.Undo());
    EXPECT_EQ(history.Drawing->ParamValue().Value(1, 1), 1.0);
    EXPECT_EQ(history.Drawing->Domain().MinCorner()[0], -2.0);
    EXPECT_FALSE(history.Steps.Undo());
    ASSERT_TRUE(history.Steps.Redo());
    EXPECT_EQ(history.Drawing->ParamValue().Value(1, 1), 1.0);
    EXPECT_NE(history.Drawing->Domain().MinCorner()[0], -2.0);
    ASSERT_TRUE(history.Steps.Redo());
    EXPECT_EQ(history.Drawing->ParamValue().Value(1, 1), 2.4);
}

TEST(DrawingHistoryTest, ClearForgetsEverything) {
    History history;
    history.Step([](TDrawing& d) { d.StepView(TPanStep{10, 0}); });
    history.Step([](TDrawing& d) { d.StepView(TPanStep{10, 0}); });
    history.Steps.Undo();
    history.Steps.Clear();
    EXPECT_FALSE(history.Steps.CanUndo());
    EXPECT_FALSE(history.Steps.CanRedo());
}

TEST(DrawingHistoryTest, ABurstOfNotchesIsOneStep) {
    History history;
    const TDrawingState before = history.Drawing->State();
    // Each notch comes within the pause of the one before, the last long after the first.
    for (auto time = 0ms; time < 3 * TDrawingHistory::kBurstPause; time += TDrawingHistory::kBurstPause / 2)
        history.Notch(time);
    ASSERT_TRUE(history.Steps.Undo());
    EXPECT_EQ(history.Drawing->State(), before);
    EXPECT_FALSE(history.Steps.CanUndo());
}

struct BurstBreakCase {
    const char* Name;
    std::function<void(History&)> Between;
    // Of the notch after it.
    std::chrono::milliseconds Time;
};

class BurstBreakTest : public ::testing::TestWithParam<BurstBreakCase> {};

TEST_P(BurstBreakTest, NotchesAfterItAreANewStep) {
    History history;
    history.Notch(0ms);
    GetParam().Between(history);
    const TDrawingState between = history.Drawing->State();
    history.Notch(GetParam().Time);
    ASSERT_TRUE(history.Steps.Undo());
    EXPECT_EQ(history.Drawing->State(), between);
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, BurstBreakTest,
    ::testing::Values(BurstBreakCase{"Pause", [](History&) {}, TDrawingHistory::kBurstPause},
                      BurstBreakCase{"Step",
                                     [](History& h) { h.Step([](TDrawing& d) { d.StepView(TPanStep{5, 5}); }); },
                                     TDrawingHistory::kBurstPause / 2},
                      BurstBreakCase{"UndoRedo", [](History& h) { h.Steps.Undo(), h.Steps.Redo(); },
                                     TDrawingHistory::kBurstPause / 2}),
    [](const ::testing::TestParamInfo<BurstBreakCase>& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace vantorel::testing
