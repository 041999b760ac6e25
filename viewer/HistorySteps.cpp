#include "viewer/FVantorel2D.h"

#include <QApplication>

namespace vantorel {

void TVantorel2D::Undo() { TravelHistory(false); }

void TVantorel2D::Redo() { TravelHistory(true); }

void TVantorel2D::TravelHistory(bool redo) {
    const std::optional<std::int32_t> field = FocusedField();
    const TWorkspace::THistoryTarget target = redo ? Workspace.RedoTarget(field) : Workspace.UndoTarget(field);
    if (target == TWorkspace::THistoryTarget::Drawing) {
        redo ? Workspace.Redo() : Workspace.Undo();
    } else if (*field == kFormulaField) {
        redo ? fEdit->redo() : fEdit->undo();
    } else {
        TEdit& edit = FieldEdit(*field);
        redo ? edit.redo() : edit.undo();
    }
}

std::optional<std::int32_t> TVantorel2D::FocusedField() const {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) return std::nullopt;
    if (focused == fEdit) return kFormulaField;
    for (const TEdit* edit : {xMinEdit, xMaxEdit, yMinEdit, yMaxEdit})
        if (focused == edit) return FieldOf(*edit);
    if (const std::optional<TParamAddress> a = FocusedParameter(); a && focused == ParamEdits[*a])
        return FieldOfParameter(*a);
    return std::nullopt;
}

void TVantorel2D::AsHistoryStep(const std::function<void()>& change, bool burst) {
    if (Workspace.StepOpen()) {
        change();
        return;
    }
    Workspace.BeginStep();
    change();
    if (burst)
        Workspace.EndBurstStep();
    else
        Workspace.EndStep();
}

}  // namespace vantorel
