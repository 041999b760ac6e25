#include "export/AnimationJob.h"

#include <exception>
#include <utility>

#include "common/Error.h"
#include "export/ParameterAnimation.h"

namespace vantorel {

TAnimationJob::TAnimationJob(TPost post) : Post(std::move(post)) {}

TAnimationJob::~TAnimationJob() { Stop(); }

bool TAnimationJob::Start(TAnimationRequest request, TProgress progress, TEnded ended) {
    if (Running()) return false;
    Stopping = false;
    Failure.clear();
    Ended = std::move(ended);
    const std::uint64_t generation = ++Generation;
    Thread = std::thread([this, request = std::move(request), progress = std::move(progress), generation] {
        try {
            WriteParameterAnimation(request.FileName, request.State, request.Motion, request.Painters, request.Threads,
                                    [&](std::int32_t frames) {
                                        // Stopped between two frames, the file is given up.
                                        if (Stopping) throw Error("The animation was stopped");
                                        Post([this, progress, frames, generation] {
                                            if (generation == Generation && progress) progress(frames);
                                        });
                                    });
        } catch (const std::exception& error) {
            Failure = error.what();
        }
        Post([this, generation] {
            if (generation == Generation) End();
        });
    });
    return true;
}

void TAnimationJob::Wait() {
    if (Running()) End();
}

void TAnimationJob::Stop() {
    if (!Running()) return;
    Stopping = true;
    Thread.join();
    ++Generation;
    Ended = nullptr;
}

void TAnimationJob::End() {
    Thread.join();
    // The news still queued finds a newer generation.
    ++Generation;
    const TEnded ended = std::move(Ended);
    Ended = nullptr;
    if (ended) ended(Failure);
}

}  // namespace vantorel
