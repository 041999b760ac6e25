#include <utility>

#include "model/Drawing.h"

namespace vantorel {

void TDrawing::TakeSettingsOf(const TDrawing& model) {
    // The same text gives the same formulas; compiling is what costs.
    if (Formulas.FunctionCount != model.Formulas.FunctionCount ||
        Formulas.FunctionText[0] != model.Formulas.FunctionText[0]) {
        Formulas.FunctionText[0] = model.Formulas.FunctionText[0];
        FormulaMessages = Formulas.GetFunctions(Formulas.FunctionText[0]);
    }
    Domain = model.Domain;
    ParamValue = model.ParamValue;
    for (std::int32_t k = 1; k <= Formulas.FunctionCount; ++k)
        Formulas.Evaluator(k).SetParameters(ParamValue.ForFormula(k));
    Retrace = model.Retrace;
    Threads = model.Threads;
}

void TDrawing::HandCurvesTo(TDrawing& model) {
    for (std::int32_t k = 1; k <= Formulas.FunctionCount; ++k)
        if (Retrace[k - 1]) std::swap(Store.Curve(k), model.Store.Curve(k));
}

}  // namespace vantorel
