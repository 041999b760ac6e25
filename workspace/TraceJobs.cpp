#include "workspace/TraceJobs.h"

#include <utility>

namespace vantorel {

void TTraceJobs::Start(TTraceRequest request, std::function<void()> finished) {
    // A formula hidden since the cancelled job started is left untraced.
    for (std::size_t k = 0; k < Unfinished.size(); ++k)
        request.Retrace[k] = request.Retrace[k] || (Unfinished[k] && request.Shown[k]);
    Unfinished = request.Retrace;
    Requested = request;
    const std::uint64_t number = ++Started;
    // The cancelled job may still be tracing: the new one takes its request
    // on the runner's thread, once that one has ended. A job that failed
    // (out of memory, say) leaves what it traced as it is.
    Runner.Replace(
        [this, number, request = std::move(request)](const TJobControl& control) {
            Job->Request = request;
            JobAtWork = number;
            RunJob(control.Cancel());
        },
        [this, finished = std::move(finished)](std::exception_ptr) {
            Unfinished = {};
            if (finished) finished();
        });
}

void TTraceJobs::RunJob(const std::atomic<bool>& cancel) {
    TJob& job = *Job;
    const TTraceRequest& request = job.Request;
    // The same text gives the same formulas; reading them again is what costs.
    if (job.CompiledText != request.FormulaText) {
        job.CompiledText.reset();
        job.Formulas.GetFunctions(request.FormulaText);
        job.CompiledText = request.FormulaText;
    }
    for (std::int32_t k = 1; k <= job.Formulas.FunctionCount; ++k)
        if (job.Formulas.Accepted(k)) job.Formulas.SetParameters(k, request.Values.ForFormula(k));
    job.Tracing.Trace(job.Formulas, request.Domain, request.Retrace, job.Store, request.Threads, &cancel,
                      request.Depth);
}

std::array<bool, kMaxFormulas> TTraceJobs::HandOver(TCurveStore& store) {
    std::array<bool, kMaxFormulas> changed{};
    for (std::int32_t k = 1; k <= Job->Formulas.FunctionCount; ++k) {
        if (!Job->Request.Retrace[k - 1] || !Job->Formulas.Accepted(k)) continue;
        const auto index = static_cast<std::size_t>(k - 1);
        changed[index] = !SamePolylines(Job->Store.Curve(k), store.Curve(k)) ||
                         Job->Store.Shade(k) != store.Shade(k) || Job->Store.Relations[index] != store.Relations[index];
        std::swap(Job->Store.Curve(k), store.Curve(k));
        std::swap(Job->Store.Shade(k), store.Shade(k));
        store.Relations[index] = Job->Store.Relations[index];
    }
    return changed;
}

}  // namespace vantorel
