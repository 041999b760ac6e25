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
    bound = value;
    domain.SetBasicData();
    for (std::int32_t k = 1; k <= FunctionCount(); ++k) Drawing.Retrace[k - 1] = true;
    ComputeAndDrawCurves();
    Modified = true;
}

void TVantorel2D::TakeParameter(TParamAddress a, double value) {
    if (value == ParamValue(a)) return;
    ParamValue(a) = value;
    MeterPos(a) = MeterColumn(value);
    PaintMeter(ParamMeter(a));

    // Only the formulas that contain the parameter are traced again; the
    // others are redrawn from their stored polylines.
    const auto retraceIfUsed = [&](std::int32_t k) {
        TEvaluatorBytes_64& evaluator = Drawing.Formulas.Evaluator(k);
        const bool used = evaluator.UsedLetters.test(static_cast<unsigned char>(ParamLetter(a)));
        Drawing.Retrace[k - 1] = used;
        if (used) evaluator.SetParameters(Drawing.ParamValue.ForFormula(k));
    };
    if (a.Group == 1) {
        for (std::int32_t k = 1; k <= FunctionCount(); ++k) retraceIfUsed(k);
    } else {
        Drawing.Retrace.fill(false);
        if (a.Group - 1 <= FunctionCount()) retraceIfUsed(a.Group - 1);
    }
    ComputeAndDrawCurves();
    Modified = true;
}

}  // namespace vantorel
