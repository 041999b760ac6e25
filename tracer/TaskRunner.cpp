#include "tracer/TaskRunner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vantorel {

std::int32_t HardwareThreads() {
    // The library may answer 0 when the number is unknown.
    return std::max(1, static_cast<std::int32_t>(std::thread::hardware_concurrency()));
}

void RunTasks(std::int32_t count, std::int32_t threads,
              const std::function<void(std::int32_t task, std::int32_t worker)>& task) {
    std::atomic<std::int32_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&](std::int32_t worker) {
        for (std::int32_t k = next++; k < count; k = next++) {
            try {
                task(k, worker);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    for (std::int32_t t = 1; t < std::min(threads, count); ++t) helpers.emplace_back(work, t);
    work(0);
    for (std::thread& helper : helpers) helper.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace vantorel
