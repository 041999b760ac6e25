#include "common/Error.h"
#include "workspace/Workspace.h"

namespace vantorel {

void TWorkspace::Undo() { TravelHistory(&TDrawingHistory::Undo); }

void TWorkspace::Redo() { TravelHistory(&TDrawingHistory::Redo); }

void TWorkspace::TravelHistory(bool (TDrawingHistory::*travel)()) {
    // A play stopped is a step of its own, the first to be undone.
    PauseAll();
    const TDrawingState shown = StateOf(Model);
    try {
        if (!(Steps.*travel)()) return;
    } catch (const Error& error) {
        // A state of a failed Draw fails again, as the Draw did.
        ShowChangesFrom(shown);
        Tell(error.what(), true);
        ShowFormulaMessages(false);
        return;
    }
    ShowChangesFrom(shown);
    // Back where the document was saved, nothing is left to save.
    if (Typed == SavedTexts) Model.Modified = false;
    TellModified();
    ShowFormulaMessages();
    StartTrace();
    AwaitTrace();
}

TWorkspace::THistoryTarget TWorkspace::UndoTarget(std::optional<std::int32_t> field) const {
    return field && EditPending(*field) ? THistoryTarget::Field : THistoryTarget::Drawing;
}

TWorkspace::THistoryTarget TWorkspace::RedoTarget(std::optional<std::int32_t> field) const {
    return field && (EditPending(*field) || !Steps.CanRedo()) ? THistoryTarget::Field : THistoryTarget::Drawing;
}

bool TWorkspace::EditPending(std::int32_t field) const {
    const std::string& taken =
        field == kFormulaField ? Model.FormulaText : TakenTexts[static_cast<std::size_t>(field)];
    return Text(field) != taken;
}

// Fields whose value stays keep their text as typed.
void TWorkspace::ShowChangesFrom(const TDrawingState& shown) {
    const TDrawingState taken = StateOf(Model);
    if (taken.FormulaText != shown.FormulaText) Show(kFormulaField, taken.FormulaText);
    if (taken.MinCorner != shown.MinCorner || taken.MaxCorner != shown.MaxCorner) ShowDomain();
    for (const TParamAddress a : kParametersInOrder)
        if (taken.Parameters.Value(a.Group, a.Index) != shown.Parameters.Value(a.Group, a.Index)) ShowParameter(a);
    if (taken.Looks != shown.Looks || taken.EqualScales != shown.EqualScales) ShowLooks();
    if (taken.Ranges != shown.Ranges) ShowRanges();
}

}  // namespace vantorel
