#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "WindowFixture.h"

namespace vantorel {
namespace {

// Hundreds of milliseconds of tracing or more, on any machine, on every
// core it has.
constexpr const char* kLongFormula =
    "(sin(6x)sin(10y)+sin(14x)sin(4y)+sin(8x)sin(18y)+sin(22x)sin(12y)+sin(16x)sin(26y)+sin(30x)sin(20y)"
    "+sin(24x)sin(34y)+sin(38x)sin(28y))^3";

class BackgroundTrace : public WindowFixture {
protected:
    std::vector<TColor32> PanelPixels() const {
        std::vector<TColor32> pixels;
        for (int y = 0; y < Panel().Height(); ++y)
            for (int x = 0; x < Panel().Width(); ++x) pixels.push_back(Panel().Pixel(x, y));
        return pixels;
    }

    // Bounded, so that a trace that never ends fails the test instead of
    // hanging it.
    bool WaitForTraces() {
        return QTest::qWaitFor([this] { return !Window->Workspace.Tracing(); }, kLongestWait);
    }

    bool Busy() const { return Window->cursor().shape() == Qt::BusyCursor; }

    static constexpr int kLongestWait = 60000;
};

// While a long trace runs the window answers its events; after a while it
// shows that it is busy; a newer request cancels the trace, and only the
// newest is drawn.
TEST_F(BackgroundTrace, ALongTraceLeavesTheWindowToItsEventsUntilANewerRequestReplacesIt) {
    Draw("x-y");
    const std::vector<TColor32> lastPicture = PanelPixels();
    Window->Workspace.TraceWait = std::chrono::milliseconds(0);
    // The busy signs are due at the first event after the request, long
    // before the trace can end.
    Window->BusyDelayTime = std::chrono::milliseconds(0);

    // Over -10..10 the long formula takes seconds even on many cores.
    Window->xMinEdit->SetText("-10");
    Window->xMaxEdit->SetText("10");
    Window->yMinEdit->SetText("-10");
    Window->yMaxEdit->SetText("10");
    StartDraw(kLongFormula);
    EXPECT_TRUE(Window->Workspace.Tracing());
    EXPECT_EQ(PanelPixels(), lastPicture);

    ASSERT_TRUE(QTest::qWaitFor([this] { return Busy() || !Window->Workspace.Tracing(); }, kLongestWait))
        << "neither the busy pointer nor the trace's end came within a minute";
    ASSERT_TRUE(Window->Workspace.Tracing()) << "the trace ended before the window showed that it was busy";
    EXPECT_TRUE(Busy());
    EXPECT_EQ(Window->InfoBar->Text(), "Tracing the curves...");

    const auto request = std::chrono::steady_clock::now();
    StartDraw("x+y");
    ASSERT_TRUE(WaitForTraces()) << "the trace of x+y did not end within a minute";
    // The long trace ended at its next check instead of running to its end.
    EXPECT_LT(std::chrono::steady_clock::now() - request, std::chrono::seconds(20));

    EXPECT_FALSE(Busy());
    EXPECT_EQ(Window->InfoBar->Text(), "");
    ASSERT_EQ(Window->FunctionCount(), 1);
    const auto polylines = Polylines(1);
    ASSERT_FALSE(polylines.empty());
    // x + y = 0 runs from the top left to the bottom right of the panel.
    for (const auto& polyline : polylines)
        for (const TFloatPoint& point : polyline) EXPECT_NEAR(point.X, point.Y, 1e-3);
    EXPECT_NE(PanelPixels(), lastPicture);
}

// A long trace shows the last complete picture until part of the new one is
// traced, then what it has traced so far, and in the end all of it.
TEST_F(BackgroundTrace, ALongTraceShowsThePictureTracedSoFar) {
    Draw("x-y");
    const std::vector<TColor32> lastPicture = PanelPixels();
    const auto lastPolylines = Polylines(1);
    Window->Workspace.TraceWait = std::chrono::milliseconds(0);
    Window->ProgressInterval = std::chrono::milliseconds(10);

    StartDraw(kLongFormula);
    EXPECT_EQ(PanelPixels(), lastPicture);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Polylines(1) != lastPolylines || !Window->Workspace.Tracing(); },
                                kLongestWait))
        << "neither a part of the picture nor the trace's end came within a minute";
    ASSERT_TRUE(Window->Workspace.Tracing()) << "the trace ended before it showed a part";
    EXPECT_NE(PanelPixels(), lastPicture);
    const auto pointsOf = [](const std::vector<std::vector<TFloatPoint>>& polylines) {
        std::size_t points = 0;
        for (const auto& polyline : polylines) points += polyline.size();
        return points;
    };
    const std::size_t partial = pointsOf(Polylines(1));
    EXPECT_GT(partial, 0u);

    ASSERT_TRUE(WaitForTraces()) << "the long trace did not end within a minute";
    EXPECT_GT(pointsOf(Polylines(1)), partial);
}

// A request that cancels a trace traces the cancelled trace's formulas too:
// a drag of p cancelled by a drag of t of formula 2 still redraws formula 1.
TEST_F(BackgroundTrace, ARequestTracesTheFormulasOfTheTraceItCancelled) {
    Draw(std::string(kLongFormula) + "-p; x-t-p/2");
    Window->Workspace.TraceWait = std::chrono::milliseconds(0);

    const auto before = Polylines(1);
    Window->Workspace.SetParameter({1, 1}, 0.25);  // p, used by both
    Window->Workspace.SetParameter({3, 1}, 0.5);   // t of formula 2
    ASSERT_TRUE(WaitForTraces()) << "the traces did not end within a minute";
    // Formula 1 is traced for the new p: only a finished trace hands its curves over.
    EXPECT_NE(Polylines(1), before);

    // Formula 2 now runs along x = t + p / 2 = 0.625, 0.625 / 4 * 528 px right of the centre.
    for (const auto& polyline : Polylines(2))
        for (const TFloatPoint& point : polyline) EXPECT_NEAR(point.X, 264 + 82.5, 1e-3);
}

}  // namespace
}  // namespace vantorel
