#pragma once

#include <cstdint>
#include <functional>

namespace vantorel {

// The threads a machine can run at once; at least 1.
std::int32_t HardwareThreads();

// Runs task(0, worker), ..., task(count - 1, worker), each once, on up to
// `threads` threads, the caller's among them, and returns when all have
// ended; worker numbers the thread, from 0 (the caller's), so that a task may
// use what belongs to its thread. When tasks throw, the first exception is
// rethrown here after the others have ended.
void RunTasks(std::int32_t count, std::int32_t threads,
              const std::function<void(std::int32_t task, std::int32_t worker)>& task);

}  // namespace vantorel
