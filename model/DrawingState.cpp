#include "model/DrawingState.h"

namespace vantorel {

TDrawingState StateOf(const TDrawing& drawing) {
    const TDomainRecord& domain = drawing.Domain;
    return {domain.MinCorner, domain.MaxCorner, domain.AxesPoint, drawing.ParamValue, drawing.FormulaText,
            drawing.Looks, drawing.Ranges, drawing.EqualScales(), drawing.CurvesValid};
}

void TakeState(TDrawing& drawing, const TDrawingState& state) {
    drawing.Modified = true;
    drawing.ParamValue = state.Parameters;
    drawing.Ranges = state.Ranges;
    // Before the corners, which the state holds as the lock left them.
    drawing.TakeEqualScales(state.EqualScales);
    // Before the marks, which leave hidden formulas out.
    drawing.Looks = state.Looks;
    TDomainRecord& domain = drawing.Domain;
    if (state.Drawn && drawing.CurvesValid && state.FormulaText == drawing.FormulaText) {
        domain.MinCorner = state.MinCorner;
        domain.MaxCorner = state.MaxCorner;
        domain.SetBasicData();
        for (std::int32_t k = 1; k <= drawing.Formulas.FunctionCount; ++k)
            if (drawing.Formulas.Accepted(k)) drawing.Formulas.SetParameters(k, drawing.ParamValue.ForFormula(k));
        drawing.MarkAllForRetrace();
    } else {
        // Reading the formulas again is what costs, so it is left to a change of text
        // or of whether the state was drawn.
        drawing.Prepare(state.MinCorner, state.MaxCorner, state.FormulaText);
    }
    domain.AxesPoint = state.AxesPoint;
    domain.AxesPixel = domain.FromDomainToPanel(state.AxesPoint);
}

}  // namespace vantorel
