#include "viewer/FVantorel2D.h"
#include "model/MeterScale.h"
#include "viewer/ParameterTags.h"

namespace vantorel {

void TVantorel2D::EditingDone(TEdit& sender) {
    // Leaving a field or pressing Enter in it without typing is no new
    // input: its shown text (a value cut to the field) is not taken again in
    // place of the value, and a refused text was told once.
    if (!sender.isModified()) return;
    sender.setModified(false);
    Workspace.TakeField(FieldOf(sender));
}

std::int32_t TVantorel2D::FieldOf(const TEdit& edit) {
    // Tags 1..4: xMin, xMax, yMin, yMax, the document's order.
    if (edit.Tag >= 1 && edit.Tag <= kDomainFields) return kFirstDomainField + edit.Tag - 1;
    return FieldOfParameter(AddressOfTag(edit.Tag));
}

TEdit& TVantorel2D::FieldEdit(std::int32_t field) {
    const std::array<TEdit*, kDomainFields> domainEdits{xMinEdit, xMaxEdit, yMinEdit, yMaxEdit};
    return field < kFirstParameterField ? *domainEdits[static_cast<std::size_t>(field - kFirstDomainField)]
                                        : ParamEdit(ParameterOfField(field));
}

void TVantorel2D::FieldsChanged(const TFieldSet& fields) {
    for (std::int32_t field = 0; field < kDocumentFields; ++field) {
        if (!fields.test(static_cast<std::size_t>(field))) continue;
        const std::string& text = Workspace.Text(field);
        if (field == kFormulaField) {
            // Only a changed text is set: the memo keeps its undo steps.
            if (fEdit->Text() != text) fEdit->SetText(text);
            continue;
        }
        TEdit& edit = FieldEdit(field);
        // Only a changed text is set: the field keeps its cursor.
        if (edit.Text() != text) {
            edit.SetText(text);
            // A trace keeps the event loop busy; the text must show now.
            edit.repaint();
        }
        edit.SetNotInUse(Workspace.Refused(field));
        if (field < kFirstParameterField) continue;
        const TParamAddress a = ParameterOfField(field);
        if (MovingMeter != a) MeterPos(a) = MeterColumn(ParamValue(a), Workspace.Range(a));
        PaintMeter(ParamMeter(a));
    }
    // A typed value or an Undo stops a play.
    if ((fields >> kFirstParameterField).any()) ShowPlaying();
}

void TVantorel2D::FormulaMarksChanged() {
    std::vector<TMemoMark> marks;
    for (const TFormulaMark& mark : Workspace.FormulaMarks()) marks.push_back({mark.Span.Begin, mark.Span.End, mark.Message});
    fEdit->SetMarks(marks);
}

void TVantorel2D::Told(const std::string& message, bool fault) {
    Inform(message);
    if (fault) Desktop.Beep();
}

}  // namespace vantorel
