#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "common/Error.h"
#include "common/JobRunner.h"
#include "common/X87ControlWord.h"
#include "tests/support/PostedTasks.h"
#include "tests/support/X87ControlWordOfThread.h"

namespace vantorel::testing {
namespace {

// Far beyond what any job here takes once let go: a job that never ends
// fails its test instead of hanging it.
constexpr std::chrono::milliseconds kLongestWait{60000};

// What a job's `finished` was told, each time it ran.
struct TFinishes {
    std::vector<std::string> Failures;

    TJobRunner::TFinished Record() {
        return [this](std::exception_ptr failure) {
            if (!failure) {
                Failures.emplace_back();
                return;
            }
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                Failures.emplace_back(error.what());
            }
        };
    }
};

class JobRunnerTest : public ::testing::Test {
protected:
    TPostedTasks Queue;
    TJobRunner Runner{Queue.Post()};
    TFinishes Finishes;
};

// A job runs on the runner's thread, under the program's control word even
// when the starting thread has another, and is running until its end comes
// through the queue: held by the test, it is running whatever time passes.
TEST_F(JobRunnerTest, RunsAJobOnItsThreadAndTellsItsEndThroughThePost) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::thread::id jobThread;
    std::uint16_t jobWord = 0;
    {
        const TForeignControlWord foreign;
        Runner.Start(
            [&, released](const TJobControl&) {
                jobThread = std::this_thread::get_id();
                jobWord = X87ControlWordOfThread();
                released.wait();
            },
            Finishes.Record());
    }
    EXPECT_TRUE(Runner.Running());
    EXPECT_FALSE(Runner.Wait(std::chrono::milliseconds(0)));
    EXPECT_EQ(Queue.Run(), 0);
    EXPECT_TRUE(Finishes.Failures.empty());

    release.set_value();
    ASSERT_TRUE(Queue.RunUntil([&] { return !Finishes.Failures.empty(); }, kLongestWait))
        << "the job's end did not come within a minute";
    EXPECT_FALSE(Runner.Running());
    EXPECT_EQ(Finishes.Failures, std::vector<std::string>{""});
    EXPECT_NE(jobThread, std::this_thread::get_id());
    EXPECT_EQ(jobWord, kX87ControlWord);
}

// A newer job cancels the running one, which ends at its next check: the
// older job's news, its end's among them, is dropped, and the newer job's
// comes.
TEST_F(JobRunnerTest, ANewerJobCancelsTheRunningOneWhoseNewsIsDropped) {
    std::vector<std::string> news;
    std::promise<void> started;
    Runner.Start(
        [&](const TJobControl& control) {
            control.Post([&] { news.push_back("older"); });
            started.set_value();
            while (!control.Cancelled()) std::this_thread::yield();
        },
        Finishes.Record());
    ASSERT_EQ(started.get_future().wait_for(kLongestWait), std::future_status::ready)
        << "the older job did not start within a minute";

    TFinishes newer;
    Runner.Start([&](const TJobControl& control) { control.Post([&] { news.push_back("newer"); }); },
                 newer.Record());
    ASSERT_TRUE(Queue.RunUntil([&] { return !newer.Failures.empty(); }, kLongestWait))
        << "the newer job's end did not come within a minute";
    EXPECT_EQ(news, std::vector<std::string>{"newer"});
    EXPECT_TRUE(Finishes.Failures.empty());
    EXPECT_EQ(newer.Failures, std::vector<std::string>{""});
}

// Wait runs `finished` at once; the news still queued, the end's among
// them, is dropped then, so that `finished` runs once.
TEST_F(JobRunnerTest, AnEndWaitedForIsToldOnce) {
    int news = 0;
    Runner.Start([&](const TJobControl& control) { control.Post([&] { ++news; }); }, Finishes.Record());
    ASSERT_TRUE(Runner.Wait(kLongestWait)) << "the job did not end within a minute";
    EXPECT_FALSE(Runner.Running());
    EXPECT_EQ(Finishes.Failures, std::vector<std::string>{""});
    Queue.Run();
    EXPECT_EQ(news, 0);
    EXPECT_EQ(Finishes.Failures.size(), 1u);
}

// What a job throws is what its `finished` is told; the runner goes on
// with the next job.
TEST_F(JobRunnerTest, AJobsFailureIsToldToItsFinished) {
    Runner.Start([](const TJobControl&) { throw Error("The file could not be written"); }, Finishes.Record());
    Runner.Complete();
    Runner.Start([](const TJobControl&) {}, Finishes.Record());
    Runner.Complete();
    EXPECT_EQ(Finishes.Failures, (std::vector<std::string>{"The file could not be written", ""}));
}

// Stopped, a job ends at its next check and tells nothing; a runner that
// goes stops its job too.
TEST_F(JobRunnerTest, AStoppedJobTellsNothing) {
    bool cancelled = false;
    Runner.Start(
        [&](const TJobControl& control) {
            while (!control.Cancelled()) std::this_thread::yield();
            cancelled = true;
        },
        Finishes.Record());
    Runner.Stop();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(Runner.Running());
    Queue.Run();
    EXPECT_TRUE(Finishes.Failures.empty());

    bool stoppedByItsEnd = false;
    {
        // Its news waits here and goes with it.
        TPostedTasks goingQueue;
        TJobRunner going(goingQueue.Post());
        going.Start(
            [&](const TJobControl& control) {
                while (!control.Cancelled()) std::this_thread::yield();
                stoppedByItsEnd = true;
            },
            Finishes.Record());
    }
    EXPECT_TRUE(stoppedByItsEnd);
    EXPECT_TRUE(Finishes.Failures.empty());
}

// A replacing job does not wait for the job it replaces: the replaced one
// is cancelled and held by the test, the new one runs once it lets go, with
// a cancel flag of its own, and only the new one's end is told.
TEST_F(JobRunnerTest, AReplacingJobStartsWithoutWaitingOnceTheReplacedOneReturns) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<bool> oldCancelled;
    std::promise<void> oldStarted;
    Runner.Start(
        [&, released](const TJobControl& control) {
            oldStarted.set_value();
            released.wait();
            oldCancelled.set_value(control.Cancelled());
        },
        Finishes.Record());
    // A job still waiting for the thread would be dropped, never run.
    ASSERT_EQ(oldStarted.get_future().wait_for(kLongestWait), std::future_status::ready);
    bool newCancelled = true;
    TFinishes newFinishes;
    // Returns while the replaced job is still held.
    Runner.Replace([&](const TJobControl& control) { newCancelled = control.Cancelled(); }, newFinishes.Record());
    EXPECT_TRUE(Runner.Running());
    EXPECT_FALSE(Runner.Wait(std::chrono::milliseconds(0)));

    release.set_value();
    ASSERT_TRUE(Queue.RunUntil([&] { return !newFinishes.Failures.empty(); }, kLongestWait))
        << "the replacing job's end did not come within a minute";
    EXPECT_TRUE(oldCancelled.get_future().get());
    EXPECT_FALSE(newCancelled);
    EXPECT_TRUE(Finishes.Failures.empty());
    EXPECT_EQ(newFinishes.Failures, std::vector<std::string>{""});
    EXPECT_FALSE(Runner.Running());
}

}  // namespace
}  // namespace vantorel::testing
