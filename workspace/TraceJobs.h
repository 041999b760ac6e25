#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/JobRunner.h"
#include "model/CurveStore.h"
#include "model/CurveTracing.h"
#include "model/FormulaSet.h"
#include "workspace/TraceRequest.h"

namespace vantorel {

// Runs traces off the caller's thread, on a job runner, so that a window
// stays responsive while a trace runs. Each job owns its request: its
// domain, its values, and formulas that share the drawing's snapshots of the
// same text (read again only when the text changed), compiled on the job's
// thread by the first trace that needs them and cancelled with it, into a
// store of its own. A newer job cancels the running one, which ends at its
// next check between seeds or steps, and traces its formulas too.
class TTraceJobs {
public:
    using TPost = TJobRunner::TPost;

    explicit TTraceJobs(TPost post) : Runner(std::move(post)) {}
    TTraceJobs(const TTraceJobs&) = delete;
    TTraceJobs& operator=(const TTraceJobs&) = delete;

    // Cancels the running job, without waiting for it, and starts tracing
    // `request` once it has ended, with the shown formulas the cancelled job
    // left unfinished. `finished` comes through post once the job has
    // ended, unless a newer Start or a Stop came first; HandOver then gives
    // its curves.
    void Start(TTraceRequest request, std::function<void()> finished);

    // Waits at most `timeout` for the running job; when it ends in time,
    // runs its `finished` at once and returns true.
    bool Wait(std::chrono::milliseconds timeout) { return Runner.Wait(timeout); }

    // Waits for the running job, if any, to end and runs its `finished`.
    void Complete() { Runner.Complete(); }

    // Cancels the running job, if any, and waits for it to end; its
    // `finished` never runs.
    void Stop() { Runner.Stop(); }

    // A job was started and neither handed over nor stopped.
    bool Running() const { return Runner.Running(); }

    // While a job runs: puts what it has traced so far into `store` (see
    // TCurveTracing::CopyTracedSoFar) and returns whether there was any.
    bool CopyTracedSoFar(TCurveStore& store) const {
        return Running() && JobAtWork == Started && Job->Tracing.CopyTracedSoFar(store);
    }

    // In `finished`: moves the curves of the formulas the job traced into
    // `store`, which keeps the others. Returns the formulas whose curves,
    // shades or relations differ from those the store held: a trace of what
    // was traced before changes nothing to paint again.
    std::array<bool, kMaxFormulas> HandOver(TCurveStore& store);

    // The formulas of the last job started.
    const std::array<bool, kMaxFormulas>& Traced() const { return Requested.Retrace; }

    // The request of the last job started.
    const TTraceRequest& LastRequest() const { return Requested; }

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

    // Reads the job's formulas when their text changed, hands them their
    // values and traces until `cancel` is set.
    void RunJob(const std::atomic<bool>& cancel);

    // The runner's while a job runs, the caller's once the newest has ended.
    const std::unique_ptr<TJob> Job = std::make_unique<TJob>();
    // The request of the newest job, on the caller's thread.
    TTraceRequest Requested;
    // The jobs started, on the caller's thread, and the one whose trace
    // runs, set by the job as it takes its request: a cancelled job that
    // has not yet ended has nothing of the newest to show.
    std::uint64_t Started = 0;
    std::atomic<std::uint64_t> JobAtWork{0};
    // The formulas of the last job started, until it is handed over: a
    // newer job that cancels it traces them too.
    std::array<bool, kMaxFormulas> Unfinished{};
    // Last, so that it stops the running job before the job goes.
    TJobRunner Runner;
};

}  // namespace vantorel
