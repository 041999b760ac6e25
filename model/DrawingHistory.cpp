#include "model/DrawingHistory.h"

namespace vantorel {

void TDrawingHistory::BeginStep() {
    if (StepStart || !Drawing.CurvesValid) return;
    StepStart = Present();
}

void TDrawingHistory::EndStep() {
    if (!StepStart) return;
    if (Record(*StepStart)) BurstEnd.reset();
    StepStart.reset();
}

void TDrawingHistory::EndBurstStep(TClock::time_point now) {
    if (!StepStart) return;
    const bool joins = BurstEnd && now - *BurstEnd < kBurstPause;
    if (joins ? Present() != *StepStart : Record(*StepStart)) BurstEnd = now;
    StepStart.reset();
}

TDrawingState TDrawingHistory::Present() const {
    TDrawingState state = StateOf(Drawing);
    for (std::int32_t n = 0; n < kParameterCount; ++n)
        if (const std::optional<double>& held = Held[static_cast<std::size_t>(n)]) {
            const TParamAddress a = ParameterAtPosition(n);
            state.Parameters.Value(a.Group, a.Index) = *held;
        }
    return state;
}

bool TDrawingHistory::Record(const TDrawingState& before) {
    if (Present() == before) return false;
    UndoStates.push_back(before);
    if (UndoStates.size() > kDepth) UndoStates.pop_front();
    RedoStates.clear();
    return true;
}

bool TDrawingHistory::Undo() {
    EndStep();
    return Travel(UndoStates, RedoStates);
}

bool TDrawingHistory::Redo() {
    EndStep();
    return Travel(RedoStates, UndoStates);
}

bool TDrawingHistory::Travel(std::deque<TDrawingState>& from, std::deque<TDrawingState>& to) {
    BurstEnd.reset();
    if (from.empty()) return false;
    const TDrawingState next = from.back();
    from.pop_back();
    to.push_back(Present());
    TakeState(Drawing, next);
    return true;
}

void TDrawingHistory::Clear() {
    UndoStates.clear();
    RedoStates.clear();
    StepStart.reset();
    BurstEnd.reset();
}

}  // namespace vantorel
