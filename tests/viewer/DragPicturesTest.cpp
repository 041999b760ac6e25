#include <gtest/gtest.h>

#include <QTest>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "model/FieldValue.h"
#include "tests/viewer/MouseFixture.h"

namespace vantorel {
namespace {

// A circle whose radius p a meter drags.
constexpr const char* kCircle = "x^2+y^2-1-p^2";
constexpr TParamAddress kP{1, 1};

// A drag whose steps come faster than their traces end: the window's own
// moves, with no turn of the event loop between them, so that each trace's
// news waits in the queue until the test lets it through.
class DragPictures : public MouseFixture, private TWorkspaceListener {
protected:
    void SetUp() override {
        MouseFixture::SetUp();
        Draw(kCircle);
        Window->Workspace.TraceWait = std::chrono::milliseconds(0);
        Window->Workspace.Clock = [this] { return Now; };
        Window->Workspace.AddListener(*this);
    }

    // The window goes before the pictures it tells of.
    void TearDown() override { Window.reset(); }

    // Every picture the panel is given, each once.
    void PictureChanged() override {
        if (Pictures.empty() || Pictures.back() != Polylines(1)) Pictures.push_back(Polylines(1));
    }
    std::vector<std::vector<std::vector<TFloatPoint>>> Pictures;

    // What a step leaves: the domain the fields show and the value of p.
    struct TStepState {
        std::array<std::string, 4> Bounds;
        double P;
        bool operator==(const TStepState&) const = default;
    };
    TStepState State() const { return {DomainTexts(), Window->ParamValue(kP)}; }

    // The fast picture of the circle in that state.
    std::vector<std::vector<TFloatPoint>> PictureOf(const TStepState& state) const {
        const std::array<std::string, 4>& bounds = state.Bounds;
        TDrawing drawing;
        drawing.TakeParameter(kP, state.P);
        drawing.Prepare({FieldValue(bounds[0]), FieldValue(bounds[2])}, {FieldValue(bounds[1]), FieldValue(bounds[3])},
                        kCircle);
        drawing.ComputeCurves(nullptr, TTraceDepth::Fast);
        const WireArray& curve = drawing.Store.Curve(1);
        std::vector<std::vector<TFloatPoint>> polylines;
        for (std::int32_t j = 0; j <= curve.Last; ++j)
            polylines.emplace_back(curve.Wires[j].Points.begin(),
                                   curve.Wires[j].Points.begin() + (curve.Wires[j].Last + 1));
        return polylines;
    }

    bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 20000); }

    TDrawingHistory::TClock::time_point Now{};
};

struct DragCase {
    const char* Name;
    // Presses, and makes the drag's step to the n-th place (1, 2).
    void (*Press)(TVantorel2D& window);
    void (*Step)(TVantorel2D& window, int n);
    void (*Release)(TVantorel2D& window);
};

const DragCase kDrags[] = {
    {"PanelPan", [](TVantorel2D& w) { w.CurvesBox->OnMouseDown(*w.CurvesBox, TMouseButton::Left, kCtrl, 200, 200); },
     [](TVantorel2D& w, int n) { w.OnMouseMove(200 + 25 * n, 200 + 5 * n); },
     [](TVantorel2D& w) { w.CurvesBox->OnMouseUp(*w.CurvesBox, TMouseButton::Left, kNoKeys, 250, 210); }},
    {"MeterDrag",
     [](TVantorel2D& w) {
         w.ParamMeter(kP).OnMouseDown(w.ParamMeter(kP), TMouseButton::Left, kLeftHeld, w.MeterPos(kP), 8);
     },
     [](TVantorel2D& w, int n) { w.OnMouseMoveInMeter(w.ParamMeter(kP), kLeftHeld, 100 + 10 * n, 8); },
     [](TVantorel2D& w) { w.ParamMeter(kP).OnMouseUp(w.ParamMeter(kP), TMouseButton::Left, kNoKeys, 120, 8); }},
};

class DragPicturesOf : public DragPictures, public ::testing::WithParamInterface<DragCase> {};

// Each step's picture is traced to its end and shown whole, the newest
// finished, while the next step's traces: no move cancels the one before
// and no part of a picture shows in between.
TEST_P(DragPicturesOf, EachPictureShownIsCompleteAndTheNewestFollows) {
    GetParam().Press(*Window);
    GetParam().Step(*Window, 1);
    const TStepState first = State();
    GetParam().Step(*Window, 2);
    const TStepState second = State();
    ASSERT_NE(first, second);
    // The progress a long trace shows waits a drag's while.
    Window->Workspace.ShowTracedSoFar();
    ASSERT_TRUE(WaitFor([&] { return !Pictures.empty() && Pictures.back() == PictureOf(second); }));
    EXPECT_EQ(Pictures, (std::vector{PictureOf(first), PictureOf(second)}));
    GetParam().Release(*Window);
    Window->Workspace.FinishTracing();
    EXPECT_EQ(State(), second);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragPicturesOf, ::testing::ValuesIn(kDrags),
                         [](const ::testing::TestParamInfo<DragCase>& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace vantorel
