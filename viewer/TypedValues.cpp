#include <string>

#include "common/Error.h"
#include "jit/ConstantFields.h"
#include "tracer/DrawMessages.h"
#include "viewer/FVantorel2D.h"
#include "viewer/FieldNames.h"
#include "viewer/MeterScale.h"
#include "viewer/ParameterTags.h"

namespace vantorel {

void TVantorel2D::EditingDone(TEdit& sender) {
    // Leaving a field without typing is no new input; a refused text was told once.
    if (sender.NotInUse() && !sender.isModified()) return;
    sender.setModified(false);
    const std::string text = sender.Text();
    try {
        const double value = FiniteConstant(text);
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
}

void TVantorel2D::TakeBound(std::int32_t tag, double value) {
    // Until a Draw succeeds, Draw It reads the bounds from the fields.
    if (!CurvesValid) return;
    TDomainRecord& domain = Drawing.Domain;
    // Tags 1..4: xMin, xMax, yMin, yMax.
    const int axis = tag <= 2 ? 0 : 1;
    const bool isMinimum = tag % 2 == 1;
    double& bound = isMinimum ? domain.MinCorner[axis] : domain.MaxCorner[axis];
    const double other = isMinimum ? domain.MaxCorner[axis] : domain.MinCorner[axis];
    if (isMinimum ? !(value < other) : !(value > other)) throw Error(axis == 0 ? kEmptyXRange : kEmptyYRange);
    if (value == bound) return;
    const double previous = bound;
    bound = value;
    domain.SetBasicData();
    // Nor is one that makes a range too small or too large to be drawn.
    if (const std::string problem = domain.SizeProblem(); !problem.empty()) {
        bound = previous;
        domain.SetBasicData();
        throw Error(problem);
    }
    for (std::int32_t k = 1; k <= FunctionCount(); ++k) Drawing.Retrace[k - 1] = true;
    ComputeAndDrawCurves();
    Modified = true;
}

void TVantorel2D::TakeParameter(TParamAddress a, double value) {
    if (value == ParamValue(a)) return;
    ParamValue(a) = value;
    MeterPos(a) = MeterColumn(value);
    PaintMeter(ParamMeter(a));
    Modified = true;
    // Without a good Draw there is nothing to trace again; the next Draw
    // hands the formulas their values.
    if (!CurvesValid) return;
    MarkFormulasUsing(a);
    ComputeAndDrawCurves();
}

}  // namespace vantorel
