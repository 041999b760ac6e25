#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::MarkFormulasUsing(TParamAddress a) {
    // The compiled code reads its parameter cells at every call, so handing
    // the values over is all a new value needs; nothing is recompiled.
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
}

}  // namespace vantorel
