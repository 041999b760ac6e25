#include "workspace/TraceJobs.h"

#include <utility>

#include "jit/X87ControlWord.h"

namespace vantorel {

TTraceJobs::TTraceJobs(TPost post) : Post(std::move(post)) {}

TTraceJobs::~TTraceJobs() {
    Stop();
    if (!Thread.joinable()) return;
    {
        const std::lock_guard<std::mutex> guard(Lock);
        Quitting = true;
    }
    Posted.notify_one();
    Thread.join();
}

void TTraceJobs::Start(TTraceRequest request, std::function<void()> finished) {
    Stop();
    // A formula hidden since the cancelled job started is left untraced.
    for (std::size_t k = 0; k < Unfinished.size(); ++k)
        request.Retrace[k] = request.Retrace[k] || (Unfinished[k] && request.Shown[k]);
    Unfinished = request.Retrace;
    Job->Request = std::move(request);
    Finished = std::move(finished);
    Cancel = false;
    Outstanding = true;
    if (!Thread.joinable()) Thread = std::thread([this] { Serve(); });
    {
        const std::lock_guard<std::mutex> guard(Lock);
        JobEnded = false;
        JobPosted = true;
        PostedGeneration = ++Generation;
    }
    Posted.notify_one();
}

void TTraceJobs::Serve() {
    // Generated code relies on the x87 settings of the thread it runs on.
    SetX87ControlWord();
    for (;;) {
        std::uint64_t generation;
        {
            std::unique_lock<std::mutex> guard(Lock);
            Posted.wait(guard, [this] { return JobPosted || Quitting; });
            if (Quitting) return;
            JobPosted = false;
            generation = PostedGeneration;
        }
        try {
            RunJob();
        } catch (...) {
            // Out of memory, say: what was traced is shown as it is.
        }
        {
            const std::lock_guard<std::mutex> guard(Lock);
            JobEnded = true;
        }
        Ended.notify_all();
        Post([this, generation] {
            if (generation == Generation) Finish();
        });
    }
}

void TTraceJobs::RunJob() {
    TJob& job = *Job;
    const TTraceRequest& request = job.Request;
    // The same text gives the same formulas; compiling is what costs.
    if (job.CompiledText != request.FormulaText) {
        job.CompiledText.reset();
        job.Formulas.GetFunctions(request.FormulaText);
        job.CompiledText = request.FormulaText;
    }
    for (std::int32_t k = 1; k <= job.Formulas.FunctionCount; ++k)
        if (job.Formulas.Accepted(k)) job.Formulas.SetParameters(k, request.Values.ForFormula(k));
    job.Tracing.Trace(job.Formulas, request.Domain, request.Retrace, job.Store, request.Threads, &Cancel,
                      request.Depth);
}

std::array<bool, kMaxFormulas> TTraceJobs::HandOver(TCurveStore& store) {
    std::array<bool, kMaxFormulas> changed{};
    for (std::int32_t k = 1; k <= Job->Formulas.FunctionCount; ++k) {
        if (!Job->Request.Retrace[k - 1] || !Job->Formulas.Accepted(k)) continue;
        const auto index = static_cast<std::size_t>(k - 1);
        changed[index] = !SamePolylines(Job->Store.Curve(k), store.Curve(k)) ||
                         Job->Store.Shade(k) != store.Shade(k) || Job->Store.Relation(k) != store.Relation(k);
        std::swap(Job->Store.Curve(k), store.Curve(k));
        std::swap(Job->Store.Shade(k), store.Shade(k));
        store.Relation(k) = Job->Store.Relation(k);
    }
    return changed;
}

bool TTraceJobs::Wait(std::chrono::milliseconds timeout) {
    if (!Running()) return true;
    {
        std::unique_lock<std::mutex> guard(Lock);
        if (!Ended.wait_for(guard, timeout, [this] { return JobEnded; })) return false;
    }
    Finish();
    return true;
}

void TTraceJobs::Stop() {
    if (!Running()) return;
    Cancel = true;
    AwaitEnd();
    Outstanding = false;
    // The news of the cancelled job, still queued, finds a newer generation.
    ++Generation;
    Finished = nullptr;
}

void TTraceJobs::AwaitEnd() {
    std::unique_lock<std::mutex> guard(Lock);
    Ended.wait(guard, [this] { return JobEnded; });
}

void TTraceJobs::Finish() {
    if (!Running()) return;
    AwaitEnd();
    Outstanding = false;
    Unfinished = {};
    const std::function<void()> finished = std::move(Finished);
    Finished = nullptr;
    if (finished) finished();
}

}  // namespace vantorel
