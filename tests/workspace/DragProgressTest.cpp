#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/PostedTasks.h"
#include "workspace/Workspace.h"

namespace vantorel {
namespace {

using TClock = TDrawingHistory::TClock;
using std::chrono::milliseconds;

// Drawn ovals, whose trace takes long enough that it still runs when a step
// has started it, however the test's thread is held up; their traces' news
// waits in the test's queue, on the test's clock.
class DragProgress : public testing::Test {
protected:
    void SetUp() override {
        Workspace.SetTraceWait(milliseconds(0));
        Workspace.SetClock([this] { return Now; });
        Workspace.Type(kFormulaField, "sin(30x)sin(30y)-0.3");
        ASSERT_TRUE(Workspace.Draw());
        Workspace.FinishTracing();
        Queue.Run();
    }

    // Tries what the window's progress timer does until it shows a
    // picture, within a bound; the trace's news stays queued meanwhile.
    bool ProgressShows() {
        const std::uint64_t version = Workspace.CurveVersion(1);
        for (int tries = 0; tries < 20000; ++tries) {
            Workspace.ShowTracedSoFar();
            if (Workspace.CurveVersion(1) != version) return true;
            std::this_thread::sleep_for(milliseconds(1));
        }
        return false;
    }

    TPostedTasks Queue;
    TWorkspace Workspace{Queue.Post()};
    TClock::time_point Now{};
};

// During a drag the last complete picture stays while the next traces, and
// what is traced so far shows only once the trace has run 300 ms.
TEST_F(DragProgress, ShowsOnlyOnceTheTraceRunsLong) {
    Workspace.BeginStep();
    ASSERT_TRUE(Workspace.StepView(TPanStep{10, 0}));
    ASSERT_TRUE(Workspace.Tracing());
    const std::uint64_t version = Workspace.CurveVersion(1);
    Now += milliseconds(299);
    // However long the job has had on its thread, the picture stays.
    std::this_thread::sleep_for(milliseconds(50));
    Workspace.ShowTracedSoFar();
    EXPECT_EQ(Workspace.CurveVersion(1), version);
    Now += milliseconds(2);
    EXPECT_TRUE(ProgressShows());
    Workspace.EndStep();
}

// Outside a drag (a Draw) the picture traced so far shows at once.
TEST_F(DragProgress, ADrawShowsItsProgressAtOnce) {
    Workspace.Type(kFirstDomainField, "-3");
    ASSERT_TRUE(Workspace.Draw());
    ASSERT_TRUE(Workspace.Tracing());
    EXPECT_TRUE(ProgressShows());
}

}  // namespace
}  // namespace vantorel
