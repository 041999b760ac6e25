#include <algorithm>

#include "model/Drawing.h"

namespace vantorel {

void TDrawing::MarkAllForRetrace() {
    // A place without a formula has nothing to trace.
    for (std::int32_t k = 1; k <= FormulaSet.FunctionCount(); ++k)
        Marks[k - 1] = FormulaLooks[k - 1].Shown && FormulaSet.Accepted(k);
}

bool TDrawing::Marked() const { return std::ranges::find(Marks, true) != Marks.end(); }

void TDrawing::MarkFormulasUsing(TParamAddress a) {
    // The compiled code reads its parameter cells at every call, so handing
    // the values over is all a new value needs; nothing is recompiled.
    const auto retraceIfUsed = [&](std::int32_t k) {
        if (!FormulaSet.Accepted(k) || !FormulaSet.UsedLetters(k).test(static_cast<unsigned char>(ParamLetter(a)))) return;
        // A hidden formula takes its values too, to be traced with them once shown.
        Marks[k - 1] = FormulaLooks[k - 1].Shown;
        FormulaSet.SetParameters(k, Values.ForFormula(k));
    };
    Marks.fill(false);
    if (a.Group == 1) {
        for (std::int32_t k = 1; k <= FormulaSet.FunctionCount(); ++k) retraceIfUsed(k);
    } else if (a.Group - 1 <= FormulaSet.FunctionCount()) {
        retraceIfUsed(a.Group - 1);
    }
}

}  // namespace vantorel
