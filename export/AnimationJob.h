#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "common/JobRunner.h"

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

// Writes an animation off the caller's thread (WriteParameterAnimation), on
// a job runner, so that a window answers while hundreds of frames are
// traced; one at a time.
class TAnimationJob {
public:
    using TPost = TJobRunner::TPost;
    // The frames made so far; once at the end, "" or why the file could not
    // be written.
    using TProgress = std::function<void(std::int32_t frames)>;
    using TEnded = std::function<void(const std::string& failure)>;

    explicit TAnimationJob(TPost post) : Runner(std::move(post)) {}
    TAnimationJob(const TAnimationJob&) = delete;
    TAnimationJob& operator=(const TAnimationJob&) = delete;

    // Starts writing, unless a job runs; `progress` and `ended` come through
    // post, on the caller's thread. Returns whether it started.
    bool Start(TAnimationRequest request, TProgress progress, TEnded ended);
    bool Running() const { return Runner.Running(); }
    // Waits for the running job, if any, and runs its `ended` at once.
    void Wait() { Runner.Complete(); }
    // Stops the running job, if any, and waits for it; no file is left, and
    // its `ended` never runs.
    void Stop() { Runner.Stop(); }

private:
    // Destroyed, it stops a running job: its file is not written.
    TJobRunner Runner;
};

}  // namespace vantorel
