#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "model/Drawing.h"
#include "tests/support/PostedTasks.h"
#include "workspace/TraceJobs.h"
#include "workspace/TraceRequest.h"

namespace vantorel {
namespace {

// Hundreds of milliseconds of tracing or more.
constexpr const char* kLongFormula =
    "(sin(6x)sin(10y)+sin(14x)sin(4y)+sin(8x)sin(18y)+sin(22x)sin(12y)+sin(16x)sin(26y)+sin(30x)sin(20y)"
    "+sin(24x)sin(34y)+sin(38x)sin(28y))^3";

using TQueue = TPostedTasks;

// Far beyond what any job here takes: a job that never ends fails its test
// instead of hanging it.
constexpr std::chrono::milliseconds kLongestWait{60000};

TTraceRequest RequestFor(TDrawing& drawing, const std::string& formulas) {
    drawing.Threads = 2;
    drawing.Prepare({-2, -2}, {2, 2}, formulas);
    return TraceRequestOf(drawing);
}

// A job traces what its request holds on its own thread; its news comes
// through the queue, and only then do its curves go into a store.
TEST(TraceJobs, HandTheirCurvesOverThroughTheQueue) {
    TQueue queue;
    TTraceJobs jobs(queue.Post());
    TDrawing drawing;
    const TTraceRequest request = RequestFor(drawing, "x^2+y^2-1; x-y");
    bool finished = false;
    jobs.Start(request, [&] {
        finished = true;
        jobs.HandOver(drawing.Store);
    });
    EXPECT_TRUE(jobs.Running());
    ASSERT_TRUE(queue.RunUntil([&] { return finished; }, kLongestWait)) << "the job's news did not come within a minute";
    EXPECT_FALSE(jobs.Running());
    EXPECT_GE(drawing.Store.Curve(1).Last, 0);
    EXPECT_GE(drawing.Store.Curve(2).Last, 0);

    // The same curves as a trace on the test's own thread.
    TDrawing alone;
    alone.Threads = 1;
    alone.Draw({-2, -2}, {2, 2}, "x^2+y^2-1; x-y");
    for (std::int32_t k = 1; k <= 2; ++k) {
        const WireArray& got = drawing.Store.Curve(k);
        const WireArray& expected = alone.Store.Curve(k);
        ASSERT_EQ(got.Last, expected.Last) << k;
        for (std::int32_t j = 0; j <= got.Last; ++j) {
            ASSERT_EQ(got.Wires[j].Last, expected.Wires[j].Last) << k;
            for (std::int32_t m = 0; m <= got.Wires[j].Last; ++m)
                EXPECT_EQ(got.Wires[j].Points[m], expected.Wires[j].Points[m]);
        }
    }
}

// A formula hidden while a job traced it is not traced by the job that
// cancels it.
TEST(TraceJobs, ANewerJobLeavesOutTheCancelledFormulasHiddenSince) {
    TQueue queue;
    TTraceJobs jobs(queue.Post());
    TDrawing drawing;
    TTraceRequest first = RequestFor(drawing, std::string(kLongFormula) + "; x-y");
    first.Retrace = {true, false, false, false};
    jobs.Start(first, [] {});

    TTraceRequest second = first;
    second.Retrace = {false, true, false, false};
    second.Shown = {false, true, true, true};
    jobs.Start(second, [] {});
    EXPECT_EQ(jobs.Traced(), (std::array<bool, kMaxFormulas>{false, true, false, false}));
    jobs.Stop();
}

// A newer job cancels the running one, whose news never comes, and traces
// the cancelled job's formulas too.
TEST(TraceJobs, ANewerJobTracesTheFormulasOfTheJobItCancelled) {
    TQueue queue;
    TTraceJobs jobs(queue.Post());
    TDrawing drawing;
    TTraceRequest first = RequestFor(drawing, std::string(kLongFormula) + "; x-y");
    first.Retrace = {true, false, false, false};
    int firstNews = 0;
    jobs.Start(first, [&] { ++firstNews; });

    TTraceRequest second = first;
    second.Retrace = {false, true, false, false};
    int secondNews = 0;
    jobs.Start(second, [&] { ++secondNews; });
    EXPECT_EQ(jobs.Traced(), (std::array<bool, kMaxFormulas>{true, true, false, false}));
    ASSERT_TRUE(jobs.Wait(kLongestWait)) << "the newer job did not end within a minute";
    queue.Run();
    EXPECT_EQ(firstNews, 0);
    EXPECT_EQ(secondNews, 1);
    jobs.HandOver(drawing.Store);
    EXPECT_GE(drawing.Store.Curve(1).Last, 0);
    EXPECT_GE(drawing.Store.Curve(2).Last, 0);
}

}  // namespace
}  // namespace vantorel
