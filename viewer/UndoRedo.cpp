#include "common/Error.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::Undo() { TravelHistory(&TDrawingHistory::Undo); }

void TVantorel2D::Redo() { TravelHistory(&TDrawingHistory::Redo); }

void TVantorel2D::AsHistoryStep(const std::function<void()>& change, bool burst) {
    if (History.StepOpen()) {
        change();
        return;
    }
    History.BeginStep();
    change();
    if (burst)
        History.EndBurstStep(TDrawingHistory::TClock::now());
    else
        History.EndStep();
}

void TVantorel2D::TravelHistory(bool (TDrawingHistory::*travel)()) {
    const TDrawingState shown = StateOf(Drawing);
    try {
        if (!(History.*travel)()) return;
    } catch (const Error& error) {
        // A state of a failed Draw fails again, as the Draw did.
        ShowChangesFrom(shown);
        Inform(error.what());
        Desktop.Beep();
        return;
    }
    ShowChangesFrom(shown);
    ShowFormulaMessages();
    ComputeAndDrawCurves();
}

// Fields whose value stays keep their text as typed, and the memo its undo steps.
void TVantorel2D::ShowChangesFrom(const TDrawingState& shown) {
    const TDrawingState taken = StateOf(Drawing);
    if (taken.FormulaText != shown.FormulaText) fEdit->SetText(taken.FormulaText);
    if (taken.MinCorner != shown.MinCorner || taken.MaxCorner != shown.MaxCorner) ShowDomain();
    for (const TParamAddress a : kParametersInOrder)
        if (taken.Parameters.Value(a.Group, a.Index) != shown.Parameters.Value(a.Group, a.Index)) ShowParameter(a);
}

}  // namespace vantorel
