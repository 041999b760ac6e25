#include "export/AnimationStills.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "common/Error.h"
#include "common/TaskRunner.h"
#include "model/DrawingState.h"

namespace vantorel {
namespace {

// Stills made per thread before they are handed on: enough that a slow
// still seldom leaves the other threads waiting at the batch's end.
constexpr std::int32_t kStillsPerWorker = 4;

// What one worker thread traces and paints its stills with.
struct TStillWorker {
    TDrawing Drawing;
    TStillPainter Paint;
    // The drawing has its formulas compiled; until then it has no code.
    bool Prepared = false;
};

}  // namespace

void ComposeStills(const TDrawingState& state, const TSavedMotion& motion, const TStillPainterMaker& makePainter,
                   std::int32_t threads, const TStillTaker& take) {
    if (!state.Drawn) throw Error("There are no curves to animate: draw them first");
    const TParamAddress a = motion.Parameter;
    const std::int32_t workers = std::clamp(threads, 1, motion.Frames);
    std::vector<std::unique_ptr<TStillWorker>> byWorker(static_cast<std::size_t>(workers));
    const std::int32_t batchSize = workers * kStillsPerWorker;
    std::vector<QImage> batch(static_cast<std::size_t>(batchSize));
    std::int32_t first = 0;
    // Kept from batch to batch: a worker number stays with its thread, and
    // with the drawing made on it.
    TTaskRunner runner;
    const TaskFunction compose = [&](std::int32_t task, std::int32_t worker) {
        std::unique_ptr<TStillWorker>& slot = byWorker[static_cast<std::size_t>(worker)];
        if (!slot) {
            slot = std::make_unique<TStillWorker>();
            slot->Drawing.SetThreads(1);
            slot->Paint = makePainter();
        }
        TStillWorker& own = *slot;
        const double value = StillValue(motion, first + task);
        if (own.Prepared) {
            // Only the formulas that use the parameter are traced again.
            own.Drawing.TakeParameter(a, value);
        } else {
            TDrawingState start = state;
            start.Parameters.Value(a.Group, a.Index) = value;
            own.Drawing.Restore(start);
            own.Prepared = true;
        }
        own.Drawing.ComputeCurves();
        batch[static_cast<std::size_t>(task)] = own.Paint(own.Drawing, value);
    };
    for (; first < motion.Frames; first += batchSize) {
        const std::int32_t count = std::min(batchSize, motion.Frames - first);
        runner.Run(count, workers, compose);
        for (std::int32_t task = 0; task < count; ++task) take(batch[static_cast<std::size_t>(task)]);
    }
}

}  // namespace vantorel
