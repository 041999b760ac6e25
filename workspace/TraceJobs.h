#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "model/CurveStore.h"
#include "model/CurveTracing.h"
#include "model/FormulaSet.h"
#include "workspace/TraceRequest.h"

namespace vantorel {

// Runs traces off the caller's thread, so that a window stays responsive
// while a trace runs. Each job owns its request: its domain, its values, and
// formulas that share the drawing's snapshots of the same text (read again
// only when the text changed), compiled on the job's thread by the first
// trace that needs them and cancelled with it, into a store of its own. A newer job cancels the running one,
// which ends at its next check between seeds or steps, and traces its
// formulas too. The thread is kept from one job to the next: a drag starts
// one every few milliseconds.
class TTraceJobs {
public:
    // Carries a task to the caller's thread, as a window's event queue does.
    using TPost = std::function<void(std::function<void()>)>;

    explicit TTraceJobs(TPost post);
    ~TTraceJobs();
    TTraceJobs(const TTraceJobs&) = delete;
    TTraceJobs& operator=(const TTraceJobs&) = delete;

    // Cancels the running job and waits for it to end, then starts tracing
    // `request`, with the shown formulas the cancelled job left unfinished. `finished` comes through post once the job has ended,
    // unless a newer Start or a Stop came first; HandOver then gives its
    // curves.
    void Start(TTraceRequest request, std::function<void()> finished);

    // Waits at most `timeout` for the running job; when it ends in time,
    // runs its `finished` at once and returns true.
    bool Wait(std::chrono::milliseconds timeout);

    // Waits for the running job, if any, to end and runs its `finished`.
    void Complete() { Finish(); }

    // Cancels the running job, if any, and waits for it to end; its
    // `finished` never runs.
    void Stop();

    // A job was started and neither handed over nor stopped.
    bool Running() const { return Outstanding; }

    // While a job runs: puts what it has traced so far into `store` (see
    // TCurveTracing::CopyTracedSoFar) and returns whether there was any.
    bool CopyTracedSoFar(TCurveStore& store) const { return Running() && Job->Tracing.CopyTracedSoFar(store); }

    // In `finished`: moves the curves of the formulas the job traced into
    // `store`, which keeps the others. Returns the formulas whose curves,
    // shades or relations differ from those the store held: a trace of what
    // was traced before changes nothing to paint again.
    std::array<bool, kMaxFormulas> HandOver(TCurveStore& store);

    // The formulas of the last job started.
    const std::array<bool, kMaxFormulas>& Traced() const { return Job->Request.Retrace; }

    // The request of the last job started.
    const TTraceRequest& LastRequest() const { return Job->Request; }

private:
    // What the thread works on; the store records in the request's domain.
    struct TJob {
        TTraceRequest Request;
        TFormulaSet Formulas;
        // The text Formulas were compiled from; none before the first job
        // and after a compile that failed half way.
        std::optional<std::string> CompiledText;
        TCurveStore Store{Request.Domain};
        TCurveTracing Tracing;
    };

    // The thread's life: runs each job handed to it.
    void Serve();
    // Reads the job's formulas when their text changed, hands them their
    // values and traces.
    void RunJob();
    // Waits for the running job to end.
    void AwaitEnd();
    // Waits for the ended job and runs its `finished`, once.
    void Finish();

    const TPost Post;
    const std::unique_ptr<TJob> Job = std::make_unique<TJob>();
    // Started with the first job.
    std::thread Thread;
    std::atomic<bool> Cancel{false};
    std::function<void()> Finished;
    // Counts the jobs started, so that late news of an older one is dropped.
    std::uint64_t Generation = 0;
    // The formulas of the last job started, until it is handed over: a
    // newer job that cancels it traces them too.
    std::array<bool, kMaxFormulas> Unfinished{};
    bool Outstanding = false;
    std::mutex Lock;
    std::condition_variable Posted;
    std::condition_variable Ended;
    // Under Lock: a job waits for the thread, with its generation; the last
    // job handed to the thread has ended; the jobs are going.
    bool JobPosted = false;
    std::uint64_t PostedGeneration = 0;
    bool JobEnded = true;
    bool Quitting = false;
};

}  // namespace vantorel
