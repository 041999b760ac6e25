#include "viewer/TraceWorker.h"

#include <utility>

#include "jit/X87ControlWord.h"

namespace vantorel {

TTraceWorker::TTraceWorker(QObject& context) : Context(context) {}

TTraceWorker::~TTraceWorker() { Stop(); }

void TTraceWorker::Start(const TDrawing& model, std::function<void()> finished) {
    Stop();
    Tracing->TakeSettingsOf(model);
    for (std::size_t k = 0; k < Unfinished.size(); ++k) Tracing->Retrace[k] = Tracing->Retrace[k] || Unfinished[k];
    Unfinished = Tracing->Retrace;
    Finished = std::move(finished);
    Cancel = false;
    TraceEnded = false;
    const std::uint64_t generation = ++Generation;
    Thread = std::thread([this, generation] {
        // Generated code relies on the x87 settings of the thread it runs on.
        SetX87ControlWord();
        try {
            Tracing->ComputeCurves(&Cancel);
        } catch (...) {
            // Out of memory, say: what was traced is shown as it is.
        }
        {
            const std::lock_guard<std::mutex> guard(Lock);
            TraceEnded = true;
        }
        Ended.notify_all();
        QMetaObject::invokeMethod(
            &Context,
            [this, generation] {
                if (generation == Generation) Finish();
            },
            Qt::QueuedConnection);
    });
}

bool TTraceWorker::Wait(std::chrono::milliseconds timeout) {
    if (!Running()) return true;
    {
        std::unique_lock<std::mutex> guard(Lock);
        if (!Ended.wait_for(guard, timeout, [this] { return TraceEnded; })) return false;
    }
    Finish();
    return true;
}

void TTraceWorker::Stop() {
    if (!Running()) return;
    Cancel = true;
    Thread.join();
    // The news of the cancelled trace, still queued, finds a newer generation.
    ++Generation;
    Finished = nullptr;
}

void TTraceWorker::Finish() {
    if (!Running()) return;
    Thread.join();
    Unfinished = {};
    const std::function<void()> finished = std::move(Finished);
    Finished = nullptr;
    if (finished) finished();
}

}  // namespace vantorel
