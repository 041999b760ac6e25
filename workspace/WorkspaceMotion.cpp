#include <utility>
#include <vector>

#include "workspace/Workspace.h"

namespace vantorel {

void TWorkspace::Play(TParamAddress a, TDrawingHistory::TClock::time_point now) {
    std::optional<TPlaying>& playing = Motions[static_cast<std::size_t>(ListPosition(a))];
    if (playing) return;
    const std::optional<TParameterRange>& range = Model.Range(a);
    const double value = Model.ParamValue.Value(a.Group, a.Index);
    playing = TPlaying{TParameterMotion(range ? *range : DefaultMotionRange(), value, MotionSettings, now), value};
    Steps.Hold(a, value);
}

void TWorkspace::Pause(TParamAddress a) {
    std::optional<TPlaying>& playing = Motions[static_cast<std::size_t>(ListPosition(a))];
    if (!playing) return;
    const double started = playing->StartValue;
    playing.reset();
    Steps.Release(a);
    // Within a step begun already (a drag of its meter, say), the value is
    // where the step takes it from.
    if (Steps.StepOpen()) return;
    double& value = Model.ParamValue.Value(a.Group, a.Index);
    const double stopped = value;
    // The step goes from the value before the play to the one it stopped
    // at; the frames between were no change of the document.
    value = started;
    Steps.BeginStep();
    const bool retrace = Model.TakeParameter(a, stopped);
    CloseStep();
    // The curves show the stopped value already; a trace of it changes
    // nothing on the panel, and leaves no formula marked.
    if (retrace) StartTrace();
    ShowParameter(a);
    if (retrace) AwaitTrace();
}

void TWorkspace::PauseAll() {
    for (const TParamAddress a : kParametersInOrder) Pause(a);
}

bool TWorkspace::AnyPlaying() const {
    for (const std::optional<TPlaying>& playing : Motions)
        if (playing) return true;
    return false;
}

void TWorkspace::PlayFrame(TDrawingHistory::TClock::time_point now) {
    // A frame waits for the last frame's picture, not for its certification.
    if (TracingFast() || !AnyPlaying()) return;
    std::vector<std::pair<TParamAddress, double>> values;
    for (const TParamAddress a : kParametersInOrder)
        if (const std::optional<TPlaying>& playing = Motions[static_cast<std::size_t>(ListPosition(a))])
            values.emplace_back(a, playing->Motion.ValueAt(now));
    const bool retrace = Model.PlayParameters(values);
    if (retrace) StartTrace();
    for (const auto& [a, value] : values) ShowParameter(a);
}

void TWorkspace::SetMotion(const TMotionSettings& settings, TDrawingHistory::TClock::time_point now) {
    for (std::optional<TPlaying>& playing : Motions)
        if (playing) playing->Motion.Retime(settings, now);
    MotionSettings = settings;
}

}  // namespace vantorel
