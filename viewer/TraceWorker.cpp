/*
 * Runs one trace at a time on a second thread and hands the result back on the context's thread.
 * Start posts a trace under Lock, Serve computes it and queues the news, and Finish, reached
 * through that news or through Wait, runs the callback. Start changes the settings in Tracing
 * without the lock, which works because Stop has first waited for the previous trace to end.
 */
#include "viewer/TraceWorker.h"

#include <utility>

#include "jit/X87ControlWord.h"

namespace vantorel {

TTraceWorker::TTraceWorker(QObject& context) : Context(context) {}

TTraceWorker::~TTraceWorker() {
    Stop();
    if (!Thread.joinable()) return;
    {
        const std::lock_guard<std::mutex> guard(Lock);
        Quitting = true;
    }
    Posted.notify_one();
    Thread.join();
}

void TTraceWorker::Start(const TDrawing& model, std::function<void()> finished) {
    Stop();
    Tracing->TakeSettingsOf(model);
    // A cancelled trace leaves its marks in Unfinished: if it was tracing formula 2 and the new
    // one marks only formula 1, both are traced.
    for (std::size_t k = 0; k < Unfinished.size(); ++k) Tracing->Retrace[k] = Tracing->Retrace[k] || Unfinished[k];
    Unfinished = Tracing->Retrace;
    Finished = std::move(finished);
    Cancel = false;
    Outstanding = true;
    if (!Thread.joinable()) Thread = std::thread([this] { Serve(); });
    {
        const std::lock_guard<std::mutex> guard(Lock);
        TraceEnded = false;
        TracePosted = true;
        PostedGeneration = ++Generation;
    }
    Posted.notify_one();
}

void TTraceWorker::Serve() {
    // Generated code relies on the x87 settings of the thread it runs on.
    SetX87ControlWord();
    for (;;) {
        std::uint64_t generation;
        {
            std::unique_lock<std::mutex> guard(Lock);
            Posted.wait(guard, [this] { return TracePosted || Quitting; });
            if (Quitting) return;
            TracePosted = false;
            generation = PostedGeneration;
        }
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
                // If trace 5 is stopped, the generation becomes 6 and the next trace is 7, so news
                // of 5 is dropped. After a successful Wait the number can still match; Finish then
                // returns because nothing is outstanding.
                if (generation == Generation) Finish();
            },
            Qt::QueuedConnection);
    }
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
    AwaitEnd();
    Outstanding = false;
    // The news of the cancelled trace, still queued, finds a newer generation.
    ++Generation;
    Finished = nullptr;
}

void TTraceWorker::AwaitEnd() {
    std::unique_lock<std::mutex> guard(Lock);
    Ended.wait(guard, [this] { return TraceEnded; });
}

void TTraceWorker::Finish() {
    if (!Running()) return;
    AwaitEnd();
    Outstanding = false;
    Unfinished = {};
    // Moved out before the call, so that a callback that calls Start can set Finished anew.
    const std::function<void()> finished = std::move(Finished);
    Finished = nullptr;
    if (finished) finished();
}

}  // namespace vantorel
