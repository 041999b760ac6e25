#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "WindowFixture.h"

namespace vantorel {
namespace {

// Hundreds of milliseconds of tracing or more, on any machine.
constexpr const char* kLongFormula =
    "(sin(3x)sin(5y)+sin(7x)sin(2y)+sin(4x)sin(9y)+sin(11x)sin(6y)+sin(8x)sin(13y)+sin(15x)sin(10y)"
    "+sin(12x)sin(17y)+sin(19x)sin(14y))^3";

class BackgroundTrace : public WindowFixture {
protected:
    std::vector<TColor32> PanelPixels() const {
        std::vector<TColor32> pixels;
        for (int y = 0; y < Panel().Height(); ++y)
            for (int x = 0; x < Panel().Width(); ++x) pixels.push_back(Panel().Pixel(x, y));
        return pixels;
    }

    bool WaitForTraces() {
        return QTest::qWaitFor([this] { return !Window->Tracing.Running(); }, 60000);
    }
};

// While a long trace runs the window keeps the last complete picture and
// answers its events; after a while it shows that it is busy; a newer
// request cancels the trace, and only the newest is drawn.
TEST_F(BackgroundTrace, ALongTraceLeavesTheWindowToItsEventsUntilANewerRequestReplacesIt) {
    Draw("x-y");
    const std::vector<TColor32> lastPicture = PanelPixels();
    Window->TraceWait = std::chrono::milliseconds(0);

    Draw(kLongFormula);
    EXPECT_TRUE(Window->Tracing.Running());
    EXPECT_EQ(PanelPixels(), lastPicture);

    QTest::qWait(400);
    ASSERT_TRUE(Window->Tracing.Running());
    EXPECT_EQ(Window->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(Window->InfoBar->Text(), "Tracing the curves...");
    EXPECT_EQ(PanelPixels(), lastPicture);

    const auto request = std::chrono::steady_clock::now();
    Draw("x+y");
    ASSERT_TRUE(WaitForTraces());
    // The long trace ended at its next check instead of running to its end.
    EXPECT_LT(std::chrono::steady_clock::now() - request, std::chrono::seconds(20));

    EXPECT_NE(Window->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(Window->InfoBar->Text(), "");
    ASSERT_EQ(Window->FunctionCount(), 1);
    const auto polylines = Polylines(1);
    ASSERT_FALSE(polylines.empty());
    // x + y = 0 runs from the top left to the bottom right of the panel.
    for (const auto& polyline : polylines)
        for (const TFloatPoint& point : polyline) EXPECT_NEAR(point.X, point.Y, 1e-3);
    EXPECT_NE(PanelPixels(), lastPicture);
}

// A request that cancels a trace traces the cancelled trace's formulas too:
// a drag of p cancelled by a drag of t of formula 2 still redraws formula 1.
TEST_F(BackgroundTrace, ARequestTracesTheFormulasOfTheTraceItCancelled) {
    Draw(std::string(kLongFormula) + "-p; x-t-p/2");
    Window->TraceWait = std::chrono::milliseconds(0);

    Window->Drawing.ParamValue.Value(1, 1) = 0.25;  // p, used by both
    Window->Drawing.Retrace = {true, true, false, false};
    Window->ComputeAndDrawCurves();
    Window->Drawing.ParamValue.Value(3, 1) = 0.5;  // t of formula 2
    Window->Drawing.Retrace = {false, true, false, false};
    Window->ComputeAndDrawCurves();
    EXPECT_EQ(Window->Tracing.Traced().Retrace, (std::array<bool, kMaxFormulas>{true, true, false, false}));
    ASSERT_TRUE(WaitForTraces());

    // Formula 2 now runs along x = t + p / 2 = 0.625, 0.625 / 4 * 528 px right of the centre.
    for (const auto& polyline : Polylines(2))
        for (const TFloatPoint& point : polyline) EXPECT_NEAR(point.X, 264 + 82.5, 1e-3);
}

}  // namespace
}  // namespace vantorel
