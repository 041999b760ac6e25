#include "common/TaskRunner.h"

#include <sched.h>

#include <algorithm>
#include <utility>

#include "common/X87ControlWord.h"

namespace vantorel {

std::int32_t HardwareThreads() {
    // The processors this process may run on, which taskset or a container
    // may hold below those the machine has.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
    return std::max(1, static_cast<std::int32_t>(std::thread::hardware_concurrency()));
}

TTaskRunner::~TTaskRunner() {
    {
        const std::lock_guard<std::mutex> guard(Lock);
        Quitting = true;
    }
    BatchStarted.notify_all();
    for (std::thread& helper : Helpers) helper.join();
}

void TTaskRunner::Run(std::int32_t count, std::int32_t threads, const TaskFunction& task) {
    const std::int32_t helpers = std::max(0, std::min(threads, count) - 1);
    while (static_cast<std::int32_t>(Helpers.size()) < helpers) {
        const auto worker = static_cast<std::int32_t>(Helpers.size()) + 1;
        Helpers.emplace_back([this, worker] { Serve(worker); });
    }
    {
        const std::lock_guard<std::mutex> guard(Lock);
        Task = &task;
        Count = count;
        Next = 0;
        Wanted = helpers;
        Working = helpers;
        Failure = nullptr;
        ++Batch;
    }
    if (helpers > 0) BatchStarted.notify_all();
    Work(0);
    std::exception_ptr failure;
    {
        std::unique_lock<std::mutex> guard(Lock);
        HelpersDone.wait(guard, [this] { return Working == 0; });
        Task = nullptr;
        failure = std::exchange(Failure, nullptr);
    }
    if (failure) std::rethrow_exception(failure);
}

void TTaskRunner::Serve(std::int32_t worker) {
    // Tasks run generated code, which relies on the x87 settings of its
    // thread; a helper inherits them from whichever thread started it.
    SetX87ControlWord();
    std::uint64_t lastBatch = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> guard(Lock);
            BatchStarted.wait(guard, [&] { return Quitting || (Batch != lastBatch && worker <= Wanted); });
            if (Quitting) return;
            lastBatch = Batch;
        }
        Work(worker);
        bool last;
        {
            const std::lock_guard<std::mutex> guard(Lock);
            last = --Working == 0;
        }
        if (last) HelpersDone.notify_one();
    }
}

void TTaskRunner::Work(std::int32_t worker) {
    for (;;) {
        std::int32_t k;
        {
            const std::lock_guard<std::mutex> guard(Lock);
            if (Next >= Count) return;
            k = Next++;
        }
        try {
            (*Task)(k, worker);
        } catch (...) {
            const std::lock_guard<std::mutex> guard(Lock);
            if (!Failure) Failure = std::current_exception();
        }
    }
}

}  // namespace vantorel
