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

constexpr const char* kCircle = "x^2+y^2-1";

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

    // The fast picture of the circle over the domain the fields show.
    std::vector<std::vector<TFloatPoint>> PictureOf(const std::array<std::string, 4>& bounds) const {
        TDrawing drawing;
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

// Each step's picture is traced to its end and shown whole, the newest
// finished, while the next step's traces: no move cancels the one before
// and no part of a picture shows in between.
TEST_F(DragPictures, EachPictureShownIsCompleteAndTheNewestFollows) {
    TPaintBox32& box = *Window->CurvesBox;
    Press(box, 200, 200, kCtrl);
    Window->OnMouseMove(220, 200);
    const std::array<std::string, 4> first = DomainTexts();
    Window->OnMouseMove(250, 210);
    const std::array<std::string, 4> second = DomainTexts();
    ASSERT_NE(first, second);
    // The progress a long trace shows waits a drag's while.
    Window->Workspace.ShowTracedSoFar();
    ASSERT_TRUE(WaitFor([&] { return !Pictures.empty() && Pictures.back() == PictureOf(second); }));
    EXPECT_EQ(Pictures, (std::vector{PictureOf(first), PictureOf(second)}));
    Release(box, 250, 210);
    Window->Workspace.FinishTracing();
    EXPECT_EQ(DomainTexts(), second);
}

}  // namespace
}  // namespace vantorel
