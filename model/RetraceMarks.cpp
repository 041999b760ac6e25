#include "model/Drawing.h"

namespace vantorel {

void TDrawing::MarkAllForRetrace() {
    // A place without a formula has nothing to trace.
    for (std::int32_t k = 1; k <= Formulas.FunctionCount; ++k) Retrace[k - 1] = Looks[k - 1].Shown && Formulas.Accepted(k);
}

void TDrawing::MarkFormulasUsing(TParamAddress a) {
    // The compiled code reads its parameter cells at every call, so handing
    // the values over is all a new value needs; nothing is recompiled.
    const auto retraceIfUsed = [&](std::int32_t k) {
        if (!Formulas.Accepted(k) || !Formulas.UsedLetters(k).test(static_cast<unsigned char>(ParamLetter(a)))) return;
        // A hidden formula takes its values too, to be traced with them once shown.
        Retrace[k - 1] = Looks[k - 1].Shown;
        Formulas.SetParameters(k, ParamValue.ForFormula(k));
    };
    Retrace.fill(false);
    if (a.Group == 1) {
        for (std::int32_t k = 1; k <= Formulas.FunctionCount; ++k) retraceIfUsed(k);
    } else if (a.Group - 1 <= Formulas.FunctionCount) {
        retraceIfUsed(a.Group - 1);
    }
}

}  // namespace vantorel
