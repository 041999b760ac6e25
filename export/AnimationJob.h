#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "export/AnimationStills.h"
#include "model/DrawingState.h"
#include "model/SavedMotion.h"

namespace vantorel {

// What one animation is written from, taken when it starts: the window goes
// on changing its drawing while the frames are made.
struct TAnimationRequest {
    std::string FileName;
    TDrawingState State;
    TSavedMotion Motion;
    TStillPainterMaker Painters;
    std::int32_t Threads = 1;
};

// Writes an animation off the caller's thread (WriteParameterAnimation), so
// that a window answers while hundreds of frames are traced; one at a time.
class TAnimationJob {
public:
    // Carries a task to the caller's thread, as a window's event queue does.
    using TPost = std::function<void(std::function<void()>)>;
    // The frames made so far; once at the end, "" or why the file could not
    // be written.
    using TProgress = std::function<void(std::int32_t frames)>;
    using TEnded = std::function<void(const std::string& failure)>;

    explicit TAnimationJob(TPost post);
    // Stops a running job: its file is not written.
    ~TAnimationJob();
    TAnimationJob(const TAnimationJob&) = delete;
    TAnimationJob& operator=(const TAnimationJob&) = delete;

    // Starts writing, unless a job runs; `progress` and `ended` come through
    // post, on the caller's thread. Returns whether it started.
    bool Start(TAnimationRequest request, TProgress progress, TEnded ended);
    bool Running() const { return Thread.joinable(); }
    // Waits for the running job, if any, and runs its `ended` at once.
    void Wait();
    // Stops the running job, if any, and waits for it; no file is left, and
    // its `ended` never runs.
    void Stop();

private:
    // Joins the ended thread and tells its end, once.
    void End();

    const TPost Post;
    std::thread Thread;
    std::atomic<bool> Stopping{false};
    TEnded Ended;
    // Written by the thread before it ends, read once it is joined.
    std::string Failure;
    // Counts the jobs, so that late news of one stopped or waited for is dropped.
    std::uint64_t Generation = 0;
};

}  // namespace vantorel
