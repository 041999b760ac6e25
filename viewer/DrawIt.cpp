#include <array>
#include <string>
#include <utility>

#include "common/Error.h"
#include "model/FieldValue.h"
#include "model/FormulaPieces.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::ReadAndDraw() {
    // A field that fails to read stops the road before the Draw, whose
    // domain it may already have changed.
    Drawing.CurvesValid = false;
    // A failed read leaves the old picture on the panel.
    if (!ReadForm()) return;
    ComputeAndDrawCurves();
    // The drawing is what the domain fields say.
    for (TEdit* edit : {xMinEdit, xMaxEdit, yMinEdit, yMaxEdit}) edit->SetNotInUse(false);
}

bool TVantorel2D::ReadForm() {
    Inform("");
    return ReadData();
}

bool TVantorel2D::ReadData() {
    try {
        TDomainRecord& domain = Drawing.Domain;
        // Each bound is taken as soon as it is read, so a field that fails
        // leaves the bounds before it changed.
        const std::array<std::pair<TEdit*, double*>, 4> bounds{{{xMinEdit, &domain.MinCorner[0]},
                                                                {xMaxEdit, &domain.MaxCorner[0]},
                                                                {yMinEdit, &domain.MinCorner[1]},
                                                                {yMaxEdit, &domain.MaxCorner[1]}}};
        for (const auto& [edit, bound] : bounds) {
            *bound = FieldValue(TrimControls(edit->Text()));
        }
        Drawing.Prepare(domain.MinCorner, domain.MaxCorner, fEdit->Text());
    } catch (const Error& error) {
        Inform(error.what());
        Desktop.Beep();
        return false;
    }
    ShowFormulaMessages();
    return true;
}

void TVantorel2D::ShowFormulaMessages() {
    // Every rejected piece, each named by its number and text.
    std::string messages;
    for (const std::string& message : Drawing.FormulaMessages) messages += (messages.empty() ? "" : "; ") + message;
    Inform(messages);
}

}  // namespace vantorel
