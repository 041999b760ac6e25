#include "workspace/Workspace.h"
#include "workspace/TraceRequest.h"

namespace vantorel {

void TWorkspace::StartTrace() {
    if (!Jobs) {
        Model.ComputeCurves();
        CurvesChanged(Model.Retrace);
        return;
    }
    Jobs->Start(TraceRequestOf(Model), [this] { TakeTracedCurves(); });
}

void TWorkspace::AwaitTrace() {
    if (!Jobs || Jobs->Wait(TraceWait)) return;
    for (TWorkspaceListener* listener : Listeners) listener->TracingLong();
}

void TWorkspace::TakeTracedCurves() {
    CurvesChanged(Jobs->HandOver(Model.Store));
    for (TWorkspaceListener* listener : Listeners) listener->TracingEnded();
}

void TWorkspace::ShowTracedSoFar() {
    if (!Jobs || !Jobs->Running()) return;
    if (!Jobs->CopyTracedSoFar(Model.Store)) return;
    CurvesChanged(Jobs->Traced());
}

void TWorkspace::FinishTracing() {
    if (Jobs) Jobs->Complete();
}

void TWorkspace::CurvesChanged(const std::array<bool, kMaxFormulas>& which) {
    // A mark beyond the formulas drawn is left from an earlier Draw.
    for (std::int32_t k = 1; k <= Model.Formulas.FunctionCount; ++k)
        if (which[static_cast<std::size_t>(k - 1)]) ++CurveVersions[static_cast<std::size_t>(k - 1)];
    TellPicture();
}

}  // namespace vantorel
