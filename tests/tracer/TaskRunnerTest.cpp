#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "common/TaskRunner.h"
#include "common/X87ControlWord.h"
#include "tests/support/X87ControlWordOfThread.h"

namespace vantorel::testing {
namespace {

// Batch after batch on one runner, with more or fewer threads than tasks:
// every task runs once, on a worker numbered below the threads allowed.
TEST(TaskRunner, RunsEveryTaskOnceInEveryBatch) {
    TTaskRunner runner;
    const struct {
        std::int32_t count;
        std::int32_t threads;
    } batches[] = {{5, 2}, {0, 2}, {1, 4}, {7, 4}, {3, 1}, {4, 2}, {9, 3}};
    for (const auto& batch : batches) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(batch.count));
        std::atomic<std::int32_t> highestWorker{0};
        runner.Run(batch.count, batch.threads, [&](std::int32_t task, std::int32_t worker) {
            ++runs[static_cast<std::size_t>(task)];
            std::int32_t seen = highestWorker;
            while (worker > seen && !highestWorker.compare_exchange_weak(seen, worker)) {
            }
        });
        for (std::int32_t k = 0; k < batch.count; ++k)
            EXPECT_EQ(runs[static_cast<std::size_t>(k)], 1) << batch.count << " tasks, " << batch.threads << " threads";
        EXPECT_LT(highestWorker, std::max(1, std::min(batch.count, batch.threads)));
    }
}

// Two tasks that wait for each other end only when they run at once.
TEST(TaskRunner, RunsTasksSideBySide) {
    TTaskRunner runner;
    for (int batch = 0; batch < 3; ++batch) {
        std::atomic<int> arrived{0};
        std::set<std::thread::id> threads;
        std::mutex lock;
        runner.Run(2, 2, [&](std::int32_t, std::int32_t) {
            ++arrived;
            while (arrived < 2) std::this_thread::yield();
            const std::lock_guard<std::mutex> guard(lock);
            threads.insert(std::this_thread::get_id());
        });
        EXPECT_EQ(threads.size(), 2u);
    }
}

// A task that throws ends neither the batch nor the runner: the others run,
// the first failure reaches the caller, and the next batch runs as usual.
TEST(TaskRunner, RethrowsTheFirstFailureAfterTheOtherTasks) {
    TTaskRunner runner;
    std::atomic<int> runs{0};
    EXPECT_THROW(runner.Run(6, 2,
                            [&](std::int32_t task, std::int32_t) {
                                ++runs;
                                if (task % 2 == 1) throw std::runtime_error("task failed");
                            }),
                 std::runtime_error);
    EXPECT_EQ(runs, 6);
    runs = 0;
    runner.Run(4, 2, [&](std::int32_t, std::int32_t) { ++runs; });
    EXPECT_EQ(runs, 4);
}

// Helpers run generated code, so each loads the program's x87 control word
// itself, whatever the thread that started it had: a window's painting
// threads, started from the window's thread, run a band's edge formulas.
// The caller's thread keeps its own.
TEST(TaskRunner, RunsItsHelpersUnderTheProgramsControlWord) {
    constexpr std::int32_t kThreads = 3;
    std::vector<std::uint16_t> words(kThreads);
    {
        const TForeignControlWord foreign;
        TTaskRunner runner;
        std::atomic<int> arrived{0};
        // One task a thread: each waits until all have arrived.
        runner.Run(kThreads, kThreads, [&](std::int32_t, std::int32_t worker) {
            words[static_cast<std::size_t>(worker)] = X87ControlWordOfThread();
            ++arrived;
            while (arrived < kThreads) std::this_thread::yield();
        });
    }
    EXPECT_EQ(words[0], kDoublePrecisionControlWord);
    for (std::int32_t worker = 1; worker < kThreads; ++worker)
        EXPECT_EQ(words[static_cast<std::size_t>(worker)], kX87ControlWord) << "helper " << worker;
}

// A process held to fewer processors (taskset, a container) runs as many
// threads as it has processors, not as the machine has.
TEST(HardwareThreads, CountsTheProcessorsTheProcessMayRunOn) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(HardwareThreads(), CPU_COUNT(&allowed));
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &one);
            break;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    EXPECT_EQ(HardwareThreads(), 1);
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
}

}  // namespace
}  // namespace vantorel::testing
