#pragma once

#include <string>

#include "common/Points.h"
#include "model/Drawing.h"
#include "model/ParameterTable.h"

namespace vantorel {

// What the user changes in a drawing and can take back: the domain with its
// axes point, the sixteen parameter values and their ranges, the formula
// text drawn, the formulas' looks and the lock of the scales.
struct TDrawingState {
    DomainPoint MinCorner{};
    DomainPoint MaxCorner{};
    DomainPoint AxesPoint{};
    TParameterTable Parameters;
    std::string FormulaText;
    TFormulaLooks Looks{};
    TParameterRanges Ranges{};
    bool EqualScales = false;
    // The state is of a good Draw; else taking it back repeats the Draw, and its failure.
    bool Drawn = false;

    bool operator==(const TDrawingState&) const = default;
};

TDrawingState StateOf(const TDrawing& drawing);

// Takes a state back into the drawing, which is then modified. While the
// drawing stays drawn with the same text, the domain and the values change
// and every formula is marked for retracing; otherwise the state's corners
// and text are drawn again (Prepare), throwing as Prepare throws.
void TakeState(TDrawing& drawing, const TDrawingState& state);

}  // namespace vantorel
