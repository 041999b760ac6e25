#pragma once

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
            const std::lock_guard<std::mutex> guard(Lock);
            Tasks.push_back(std::move(task));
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

private:
    std::mutex Lock;
    std::deque<std::function<void()>> Tasks;
};

}  // namespace vantorel
