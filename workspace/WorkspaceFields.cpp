#include <array>

#include "common/Error.h"
#include "model/FieldValue.h"
#include "model/FormulaPieces.h"
#include "workspace/FieldNames.h"
#include "workspace/Workspace.h"

namespace vantorel {

void TWorkspace::TakeField(std::int32_t field) {
    const std::string text = Text(field);
    if (field >= kFirstParameterField) Pause(ParameterOfField(field));
    Steps.BeginStep();
    try {
        const double value = FieldValue(text);
        bool retrace = false;
        if (field < kFirstParameterField) {
            retrace = Model.TakeBound(static_cast<TDomainBound>(field - kFirstDomainField), value);
            // Locked scales moved the other axis's bounds too.
            if (retrace && Model.EqualScales()) ShowDomain();
        } else {
            retrace = Model.TakeParameter(ParameterOfField(field), value);
        }
        RefusedFields.reset(static_cast<std::size_t>(field));
        TakenTexts[static_cast<std::size_t>(field)] = text;
        // The value is now the one the text reads as.
        if (field >= kFirstParameterField) ValueTexts[static_cast<std::size_t>(field - kFirstParameterField)].clear();
        // An equal value is told too: its meter goes back to the value's column.
        TellFields(TFieldSet().set(static_cast<std::size_t>(field)));
        if (retrace) {
            StartTrace();
            AwaitTrace();
        }
    } catch (const Error& error) {
        RefusedFields.set(static_cast<std::size_t>(field));
        TellFields(TFieldSet().set(static_cast<std::size_t>(field)));
        Tell(NotTakenMessage(field, text, error.what()), true);
    }
    CloseStep();
}

bool TWorkspace::Draw() {
    // A field that fails to read stops the road before the Draw, whose
    // domain it may already have changed.
    Model.CurvesValid = false;
    Tell("");
    try {
        // Each bound is taken as soon as it is read, so a field that fails
        // leaves the bounds before it changed.
        TDomainRecord& domain = Model.Domain;
        const std::array<double*, kDomainFields> bounds{&domain.MinCorner[0], &domain.MaxCorner[0],
                                                       &domain.MinCorner[1], &domain.MaxCorner[1]};
        for (std::int32_t k = 0; k < kDomainFields; ++k)
            *bounds[static_cast<std::size_t>(k)] = FieldValue(TrimControls(Text(kFirstDomainField + k)));
        const DomainPoint typedMin = domain.MinCorner;
        const DomainPoint typedMax = domain.MaxCorner;
        Model.Prepare(typedMin, typedMax, Text(kFormulaField));
        // Locked scales widened the domain typed: the fields show it.
        if (domain.MinCorner != typedMin || domain.MaxCorner != typedMax) ShowDomain();
    } catch (const Error& error) {
        // A domain that is refused leaves the old picture on the panel; a
        // text of which no piece draws leaves no curve of the old one.
        Tell(error.what(), true);
        ShowFormulaMessages(false);
        if (Model.Formulas.FunctionCount >= 0 && Model.AcceptedCount() == 0) TellPicture();
        return false;
    }
    ShowFormulaMessages();
    // The drawing is what the domain fields say.
    TFieldSet domainFields;
    for (std::int32_t field = kFirstDomainField; field < kFirstParameterField; ++field) {
        RefusedFields.reset(static_cast<std::size_t>(field));
        TakenTexts[static_cast<std::size_t>(field)] = Text(field);
        domainFields.set(static_cast<std::size_t>(field));
    }
    StartTrace();
    TellFields(domainFields);
    AwaitTrace();
    return true;
}

void TWorkspace::DrawTyped() {
    if (!Model.CurvesValid) return;
    Steps.BeginStep();
    bool retrace = false;
    try {
        retrace = Model.TakeFormulaText(Text(kFormulaField));
    } catch (const Error& error) {
        Tell(error.what(), true);
        CloseStep();
        return;
    }
    ShowFormulaMessages();
    if (retrace) StartTrace();
    // A formula greyed or gone needs no trace, only a new picture.
    TellPicture();
    if (retrace) AwaitTrace();
    CloseStep();
}

void TWorkspace::ShowFormulaMessages(bool tell) {
    for (TWorkspaceListener* listener : Listeners) listener->FormulaMarksChanged();
    if (!tell) return;
    // Every rejected piece, each named by its number and text.
    std::string messages;
    for (const TPieceFault& fault : Model.FormulaFaults) messages += (messages.empty() ? "" : "; ") + fault.Message;
    Tell(messages);
}

std::vector<TFormulaMark> TWorkspace::FormulaMarks() const {
    // The spans are of the text drawn: in another they would mark the wrong letters.
    if (Text(kFormulaField) != Model.FormulaText) return {};
    const std::vector<TTextSpan> spans = FormulaPieceSpans(Model.FormulaText);
    std::vector<TFormulaMark> marks;
    for (const TPieceFault& fault : Model.FormulaFaults)
        if (fault.Number <= static_cast<std::int32_t>(spans.size()))
            marks.push_back({spans[static_cast<std::size_t>(fault.Number - 1)], fault.Message});
    return marks;
}

void TWorkspace::SetParameter(TParamAddress a, double value) {
    Pause(a);
    // Before a good Draw, or when no formula uses the parameter, there is no
    // curve to trace again: only the value and its text change.
    const bool retrace = Model.TakeParameter(a, value);
    if (retrace) StartTrace();
    ShowParameter(a);
    if (retrace) AwaitTrace();
}

}  // namespace vantorel
