#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vantorel {

// The threads a machine can run at once; at least 1.
std::int32_t HardwareThreads();

// task(task number, worker number); the worker numbers the thread, from 0
// (the caller's), so that a task may use what belongs to its thread.
using TaskFunction = std::function<void(std::int32_t task, std::int32_t worker)>;

// Runs batches of tasks side by side on helper threads that it keeps between
// batches: a batch every few milliseconds, as a drag makes them, would spend
// a good part of its time starting and ending threads otherwise. Helpers are
// started when a batch first needs them and sleep between batches; each
// loads the program's x87 control word when it starts, so that tasks may
// run generated code (the caller's thread has it already). One batch at a
// time: Run is not called from two threads at once.
class TTaskRunner {
public:
    TTaskRunner() = default;
    ~TTaskRunner();
    TTaskRunner(const TTaskRunner&) = delete;
    TTaskRunner& operator=(const TTaskRunner&) = delete;

    // Runs task(0, worker), ..., task(count - 1, worker), each once, on up to
    // `threads` threads, the caller's among them, and returns when all have
    // ended. When tasks throw, the first exception is rethrown here after the
    // others have ended.
    void Run(std::int32_t count, std::int32_t threads, const TaskFunction& task);

private:
    // A helper's life: waits for batches it is wanted in and works on them.
    void Serve(std::int32_t worker);
    // Takes the batch's tasks one after the other until none is left.
    void Work(std::int32_t worker);

    std::vector<std::thread> Helpers;
    std::mutex Lock;
    std::condition_variable BatchStarted;
    std::condition_variable HelpersDone;
    // The batch: its task, its count, the next task to take and the helpers
    // (worker numbers 1..Wanted) that work on it.
    const TaskFunction* Task = nullptr;
    std::int32_t Count = 0;
    std::int32_t Next = 0;
    std::int32_t Wanted = 0;
    // Wanted helpers that have not yet ended their part of the batch.
    std::int32_t Working = 0;
    // Counts the batches, so that a helper works on each one once.
    std::uint64_t Batch = 0;
    std::exception_ptr Failure;
    bool Quitting = false;
};

}  // namespace vantorel
