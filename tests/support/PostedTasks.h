#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace vantorel {

// An event queue the test empties itself, as a window's thread would: what
// a job posts from its thread waits here until Run.
class TPostedTasks {
public:
    std::function<void(std::function<void()>)> Post() {
        return [this](std::function<void()> task) {
            {
                const std::lock_guard<std::mutex> guard(Lock);
                Tasks.push_back(std::move(task));
            }
            TaskPosted.notify_one();
        };
    }
    // Runs the tasks posted so far; returns how many.
    int Run() {
        std::deque<std::function<void()>> tasks;
        {
            const std::lock_guard<std::mutex> guard(Lock);
            tasks.swap(Tasks);
        }
        for (const auto& task : tasks) task();
        return static_cast<int>(tasks.size());
    }
    // Runs tasks as they are posted until `done` holds, for at most
    // `longest`; returns whether it holds.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds longest) {
        const auto deadline = std::chrono::steady_clock::now() + longest;
        while (!done()) {
            {
                std::unique_lock<std::mutex> guard(Lock);
                if (!TaskPosted.wait_until(guard, deadline, [this] { return !Tasks.empty(); })) return done();
            }
            Run();
        }
        return true;
    }

private:
    std::mutex Lock;
    std::condition_variable TaskPosted;
    std::deque<std::function<void()>> Tasks;
};

}  // namespace vantorel
