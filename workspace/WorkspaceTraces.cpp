#include "workspace/Workspace.h"
#include "workspace/TraceRequest.h"

namespace vantorel {

void TWorkspace::StartTrace() {
    // Without jobs every step traces the fast picture on this thread; who
    // keeps the picture asks for its certification (CertifyCurves).
    if (!Jobs) {
        Model.ComputeCurves(nullptr, TTraceDepth::Fast);
        CurvesChanged(Model.Retrace);
        return;
    }
    TTraceRequest request = TraceRequestOf(Model);
    // Within a step (a drag) a fast picture of these formulas being traced
    // is let finish, so that the panel shows complete pictures: the newest
    // request waits, and follows once it is shown.
    if (Steps.StepOpen() && TracingFast() && Jobs->LastRequest().FormulaText == request.FormulaText) {
        for (std::size_t k = 0; k < WaitingRetrace.size(); ++k)
            WaitingRetrace[k] = WaitingRetrace[k] || request.Retrace[k];
        TraceWaiting = true;
        return;
    }
    for (std::size_t k = 0; k < WaitingRetrace.size(); ++k)
        request.Retrace[k] = request.Retrace[k] || (WaitingRetrace[k] && request.Shown[k]);
    WaitingRetrace = {};
    TraceWaiting = false;
    TraceStarted = Clock();
    Jobs->Start(std::move(request), [this] { TakeTracedCurves(); });
}

void TWorkspace::CertifyCurves() {
    if (Jobs) return;
    Model.MarkAllForRetrace();
    Model.ComputeCurves(nullptr, TTraceDepth::Certified);
    CurvesChanged(Model.Retrace);
}

void TWorkspace::AwaitTrace() {
    if (!Jobs || Jobs->Wait(TraceWait)) return;
    for (TWorkspaceListener* listener : Listeners) listener->TracingLong();
}

void TWorkspace::TakeTracedCurves() {
    // The job has compiled what it traced: this thread copies its own
    // evaluators of it, which the read-out and the edges of bands run.
    Model.Formulas.LoadCompiled();
    CurvesChanged(Jobs->HandOver(Model.Store));
    // The fast picture is shown: the check that it misses nothing follows,
    // unless a newer request replaces it first. A playing parameter asks for
    // a new frame as soon as the last one is traced, so it waits for the
    // play to stop.
    for (TWorkspaceListener* listener : Listeners) listener->TracingEnded();
    if (TraceWaiting) {
        StartTrace();
        return;
    }
    CertificationDue = Jobs->LastRequest().Depth == TTraceDepth::Fast;
    // Within a step (a drag) the next fast picture comes soon.
    if (!Steps.StepOpen()) StartCertification();
}

void TWorkspace::StartCertification() {
    if (!CertificationDue || !Jobs || Jobs->Running() || AnyPlaying()) return;
    CertificationDue = false;
    TTraceRequest certified = Jobs->LastRequest();
    certified.Depth = TTraceDepth::Certified;
    Jobs->Start(std::move(certified), [this] { TakeTracedCurves(); });
}

void TWorkspace::CloseStep() {
    Steps.EndStep();
    StartCertification();
}

void TWorkspace::EndStep() { CloseStep(); }

void TWorkspace::EndBurstStep() {
    Steps.EndBurstStep(TDrawingHistory::TClock::now());
    StartCertification();
}

void TWorkspace::ShowTracedSoFar() {
    if (!Jobs || !Jobs->Running()) return;
    // A drag keeps its last complete picture while the next one traces,
    // unless that trace runs long.
    if (Steps.StepOpen() && Clock() - TraceStarted < kDragProgressDelay) return;
    if (!Jobs->CopyTracedSoFar(Model.Store)) return;
    CurvesChanged(Jobs->Traced());
}

void TWorkspace::FinishTracing() {
    // Taking a fast picture starts its certification: that is waited for too.
    while (Jobs && Jobs->Running()) Jobs->Complete();
}

void TWorkspace::CurvesChanged(const std::array<bool, kMaxFormulas>& which) {
    // A mark beyond the formulas drawn is left from an earlier Draw.
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k)
        if (which[static_cast<std::size_t>(k - 1)]) ++CurveVersions[static_cast<std::size_t>(k - 1)];
    TellPicture();
}

}  // namespace vantorel
