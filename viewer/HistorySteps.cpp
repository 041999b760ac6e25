#include "viewer/FVantorel2D.h"

#include <QApplication>

namespace vantorel {

void TVantorel2D::Undo() {
    const std::optional<std::int32_t> field = FocusedField();
    if (Workspace.UndoTarget(field) == TWorkspace::THistoryTarget::Drawing) {
        Workspace.Undo();
    } else if (*field == kFormulaField) {
        fEdit->undo();
    } else {
        FieldEdit(*field).undo();
    }
}

void TVantorel2D::Redo() {
    const std::optional<std::int32_t> field = FocusedField();
    if (Workspace.RedoTarget(field) == TWorkspace::THistoryTarget::Drawing) {
        Workspace.Redo();
    } else if (*field == kFormulaField) {
        fEdit->redo();
    } else {
        FieldEdit(*field).redo();
    }
}

std::optional<std::int32_t> TVantorel2D::FocusedField() const {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) return std::nullopt;
    if (focused == fEdit) return kFormulaField;
    for (const TEdit* edit : {xMinEdit, xMaxEdit, yMinEdit, yMaxEdit})
        if (focused == edit) return FieldOf(*edit);
    if (const std::optional<TParamAddress> a = FocusedParameter(); a && focused == ParamEdits[a->Group - 1][a->Index - 1])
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
