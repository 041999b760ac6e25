#include <string>

#include "common/Error.h"
#include "model/FieldValue.h"
#include "viewer/FVantorel2D.h"
#include "viewer/FieldNames.h"
#include "viewer/MeterScale.h"
#include "viewer/ParameterTags.h"

namespace vantorel {

void TVantorel2D::EditingDone(TEdit& sender) {
    // Leaving a field or pressing Enter in it without typing is no new
    // input: its shown text (a value cut to the field) is not taken again in
    // place of the value, and a refused text was told once.
    if (!sender.isModified()) return;
    sender.setModified(false);
    const std::string text = sender.Text();
    History.BeginStep();
    try {
        const double value = FieldValue(text);
        if (sender.Tag >= 1 && sender.Tag <= 4)
            TakeBound(sender.Tag, value);
        else
            TakeParameter(AddressOfTag(sender.Tag), value);
        sender.SetNotInUse(false);
    } catch (const Error& error) {
        sender.SetNotInUse(true);
        Inform(NotTakenMessage(sender.Tag, text, error.what()));
        Desktop.Beep();
    }
    History.EndStep();
}

void TVantorel2D::TakeBound(std::int32_t tag, double value) {
    // Tags 1..4: xMin, xMax, yMin, yMax.
    if (Drawing.TakeBound(static_cast<TDomainBound>(tag - 1), value)) ComputeAndDrawCurves();
}

void TVantorel2D::TakeParameter(TParamAddress a, double value) {
    const bool retrace = Drawing.TakeParameter(a, value);
    // An equal value keeps its column too.
    MeterPos(a) = MeterColumn(value);
    PaintMeter(ParamMeter(a));
    if (retrace) ComputeAndDrawCurves();
}

}  // namespace vantorel
