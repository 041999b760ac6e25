#include <string>

#include "common/Error.h"
#include "formula/ConstantFields.h"
#include "viewer/FVantorel2D.h"
#include "viewer/MeterScale.h"

namespace vantorel {

void TVantorel2D::EditingDone(TEdit& sender) {
    if (!CurvesValid) return;
    const std::string text = sender.Text();
    if (text.empty()) return;
    double value = 0.0;
    try {
        EvaluateConstant(text, value);
    } catch (const Error&) {
        // A value that does not evaluate is dropped without a word.
        return;
    }
    if (sender.Tag >= 1 && sender.Tag <= 4)
        TakeBound(sender.Tag, value);
    else
        TakeParameter(AddressOfTag(sender.Tag), value);
}

void TVantorel2D::TakeBound(std::int32_t tag, double value) {
    TDomainRecord& domain = Drawing.Domain;
    // Tags 1..4: xMin, xMax, yMin, yMax.
    const int axis = tag <= 2 ? 0 : 1;
    const bool isMinimum = tag % 2 == 1;
    double& bound = isMinimum ? domain.MinCorner[axis] : domain.MaxCorner[axis];
    const double other = isMinimum ? domain.MaxCorner[axis] : domain.MinCorner[axis];
    // A bound that would empty the domain is not taken; the field keeps its text.
    if (value == bound || (isMinimum ? !(value < other) : !(value > other))) return;
    const double previous = bound;
    bound = value;
    domain.SetBasicData();
    // Nor is one that makes a range too small or too large to be drawn.
    if (*domain.SizeProblem() != '\0') {
        bound = previous;
        domain.SetBasicData();
        return;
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

    MarkFormulasUsing(a);
    ComputeAndDrawCurves();
    Modified = true;
}

}  // namespace vantorel
