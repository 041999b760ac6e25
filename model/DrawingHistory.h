#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>

#include "model/DrawingState.h"
#include "model/ParameterAddress.h"

namespace vantorel {

// Undo and redo of a drawing's states. A step is one whole change as the
// user sees it (a drag from press to release, a typed value, a Draw):
// BeginStep before it and EndStep after it record the state before the
// change, when the change left a different state, and clear what could be
// redone. A step that begins before the first good Draw, or after a failed
// one, records nothing: there is no drawing to go back to.
class TDrawingHistory {
public:
    using TClock = std::chrono::steady_clock;

    // Steps kept; beyond them the oldest is forgotten.
    static constexpr std::size_t kDepth = 100;
    // Burst steps closer than this are one step.
    static constexpr std::chrono::milliseconds kBurstPause{500};

    explicit TDrawingHistory(TDrawing& drawing) : Drawing(drawing) {}

    // Remembers the state before a step; a step already begun goes on.
    void BeginStep();
    // Ends the step begun last, if one was.
    void EndStep();
    // Ends one step of a burst (a wheel notch, say, between BeginStep and
    // this): it joins the step before it when that was a burst step ended
    // less than kBurstPause before `now`, with nothing recorded, undone or
    // redone since, so that the burst is undone as a whole.
    void EndBurstStep(TClock::time_point now);

    // A step has begun and not ended: a drag is going on, say.
    bool StepOpen() const { return StepStart.has_value(); }
    bool CanUndo() const { return !UndoStates.empty(); }
    bool CanRedo() const { return !RedoStates.empty(); }
    // Takes the state before the last step back into the drawing (see
    // TakeState, whose Error passes through with the drawing in the state
    // taken) and keeps the present one for Redo; false, changing nothing,
    // when there is no step to undo. A step still open ends first.
    bool Undo();
    // Takes back the state the last Undo left; false when there is none.
    bool Redo();
    // Forgets every step, as for a document opened.
    void Clear();

    // A playing parameter's frames are no change of the document: from Hold
    // to Release every state the history records or compares holds it at
    // `value`, the value it started to play from, so that no step begun
    // or ended meanwhile (a pan, another parameter stopped) keeps a value
    // from the middle of the play.
    void Hold(TParamAddress a, double value) { Held[static_cast<std::size_t>(ListPosition(a))] = value; }
    void Release(TParamAddress a) { Held[static_cast<std::size_t>(ListPosition(a))].reset(); }

private:
    // The drawing's state with the held values in place of the played ones.
    TDrawingState Present() const;
    // Records `before` as a step; false when the drawing is still in it.
    bool Record(const TDrawingState& before);
    bool Travel(std::deque<TDrawingState>& from, std::deque<TDrawingState>& to);

    TDrawing& Drawing;
    std::deque<TDrawingState> UndoStates;
    std::deque<TDrawingState> RedoStates;
    std::optional<TDrawingState> StepStart;
    // When the last burst step ended, while the next may join it.
    std::optional<TClock::time_point> BurstEnd;
    // By list position: the values held while their parameters play.
    std::array<std::optional<double>, kParameterCount> Held{};
};

}  // namespace vantorel
