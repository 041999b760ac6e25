#include "export/AnimationJob.h"

#include <exception>

#include "common/Error.h"
#include "export/ParameterAnimation.h"

namespace vantorel {

bool TAnimationJob::Start(TAnimationRequest request, TProgress progress, TEnded ended) {
    if (Running()) return false;
    Runner.Start(
        [request = std::move(request), progress = std::move(progress)](const TJobControl& control) {
            WriteParameterAnimation(request.FileName, request.State, request.Motion, request.Painters, request.Threads,
                                    [&](std::int32_t frames) {
                                        // Stopped between two frames, the file is given up.
                                        if (control.Cancelled()) throw Error("The animation was stopped");
                                        if (progress) control.Post([progress, frames] { progress(frames); });
                                    });
        },
        [ended = std::move(ended)](std::exception_ptr failure) {
            if (!ended) return;
            if (!failure) {
                ended("");
                return;
            }
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& error) {
                ended(error.what());
            }
        });
    return true;
}

}  // namespace vantorel
