#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <QObject>

#include "model/Drawing.h"

namespace vantorel {

// Traces a drawing's marked formulas off the window's thread, so that the
// window stays responsive while a trace runs. The traces run on a drawing of
// the worker's own, which takes the model's settings when a trace starts: the
// window keeps using its model (reading values, painting the last complete
// picture) and touches nothing a running trace uses. A newer trace cancels
// the running one, which ends at its next check between seeds or steps. The
// worker's thread is kept from one trace to the next: a drag starts a trace
// every few milliseconds.
class TTraceWorker {
public:
    // `context` is the object whose event queue carries the news that a
    // trace ended; it must outlive the worker.
    explicit TTraceWorker(QObject& context);
    ~TTraceWorker();
    TTraceWorker(const TTraceWorker&) = delete;
    TTraceWorker& operator=(const TTraceWorker&) = delete;

    // Cancels the running trace and waits for it to end, takes the model's
    // settings and starts tracing the formulas marked in it. `finished` runs
    // on the context's thread once that trace has ended, unless a newer
    // Start or a Stop came first; it then finds the curves in Traced().
    void Start(const TDrawing& model, std::function<void()> finished);

    // Waits at most `timeout` for the running trace; when it ends in time,
    // runs its `finished` at once and returns true.
    bool Wait(std::chrono::milliseconds timeout);

    // Cancels the running trace, if any, and waits for it to end; its
    // `finished` never runs.
    void Stop();

    // A trace was started and neither handed over nor stopped.
    bool Running() const { return Outstanding; }

    // While a trace runs: puts what it has traced so far into `model` (see
    // TDrawing::CopyTracedSoFar) and returns whether there was any.
    bool CopyTracedSoFar(TDrawing& model) const { return Running() && Tracing->CopyTracedSoFar(model); }

    // The drawing whose traces ended last; valid in `finished`.
    TDrawing& Traced() { return *Tracing; }

private:
    // The worker thread's life: runs each trace handed to it.
    void Serve();
    // Waits for the running trace to end.
    void AwaitEnd();
    // Waits for the ended trace and runs its `finished`, once.
    void Finish();

    QObject& Context;
    const std::unique_ptr<TDrawing> Tracing = std::make_unique<TDrawing>();
    // Started with the first trace.
    std::thread Thread;
    std::atomic<bool> Cancel{false};
    std::function<void()> Finished;
    // Counts the traces started, so that late news of an older one is dropped.
    std::uint64_t Generation = 0;
    // The formulas of the last trace started, until it is handed over: a
    // newer trace that cancels it traces them too.
    std::array<bool, kMaxFormulas> Unfinished{};
    bool Outstanding = false;
    std::mutex Lock;
    std::condition_variable Posted;
    std::condition_variable Ended;
    // Under Lock: a trace waits for the thread, with its generation; the
    // last trace handed to the thread has ended; the worker is going.
    bool TracePosted = false;
    std::uint64_t PostedGeneration = 0;
    bool TraceEnded = true;
    bool Quitting = false;
};

}  // namespace vantorel
