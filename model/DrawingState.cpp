#include "model/Drawing.h"

namespace vantorel {

TDrawingState TDrawing::State() const {
    return {DomainRecord.MinCorner(), DomainRecord.MaxCorner(), DomainRecord.AxesPoint(), Values, DrawnText,
            FormulaLooks, ParameterRanges, ScalesLocked, Valid};
}

void TDrawing::Restore(const TDrawingState& state) {
    Values = state.Parameters;
    ParameterRanges = state.Ranges;
    // Before the corners, which the state holds as the lock left them.
    TakeEqualScales(state.EqualScales);
    // Before the marks, which leave hidden formulas out.
    FormulaLooks = state.Looks;
    if (state.Drawn && Valid && state.FormulaText == DrawnText) {
        DomainRecord = DomainRecord.WithCorners(state.MinCorner, state.MaxCorner);
        HandOverValues();
        MarkAllForRetrace();
    } else {
        // Reading the formulas again is what costs, so it is left to a change of text
        // or of whether the state was drawn.
        Prepare(state.MinCorner, state.MaxCorner, state.FormulaText);
    }
    DomainRecord = DomainRecord.WithAxesAt(state.AxesPoint);
}

}  // namespace vantorel
