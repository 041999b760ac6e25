#include "model/Drawing.h"

#include "common/Error.h"
#include "model/DrawMessages.h"
#include "model/EqualScales.h"
#include "model/FormulaPieces.h"
#include "model/PieceMessages.h"

namespace vantorel {

void TDrawing::Draw(const DomainPoint& minCorner, const DomainPoint& maxCorner,
                    const std::string& formulaText) {
    Prepare(minCorner, maxCorner, formulaText);
    ComputeCurves();
}

void TDrawing::Prepare(const DomainPoint& minCorner, const DomainPoint& maxCorner,
                       const std::string& formulaText) {
    CurvesValid = false;
    Domain.MinCorner = minCorner;
    Domain.MaxCorner = maxCorner;
    FormulaText = formulaText;
    if (const std::optional<TDomainProblem> problem = DomainProblem(minCorner, maxCorner)) throw Error(problem->Message);
    Domain.SetBasicData();
    // Locked scales widen the narrower range of the domain typed, when the
    // panel can show the wider domain.
    if (ScalesLocked) {
        const TDomainRecord equal = WithEqualScales(Domain);
        if (*equal.SizeProblem() == '\0') Domain = equal;
    }

    if (formulaText.size() > kMaxFormulaText) throw Error(kFormulaTextTooLong);
    Formulas.FunctionText[0] = TrimControls(formulaText);
    FormulaMessages = Formulas.GetFunctions(Formulas.FunctionText[0]);
    if (Formulas.FunctionCount < 1) {
        // The reason of the first piece tells what to mend first.
        if (FormulaMessages.empty()) throw Error(kNoGoodFunctions);
        throw Error(std::string(kNoGoodFunctions) + ": " + FormulaMessages.front());
    }
    for (std::int32_t k = 1; k <= Formulas.FunctionCount; ++k) {
        const std::array<double, 7> values = ParamValue.ForFormula(k);
        Formulas.SetParameters(k, values);
    }
    Domain.PlaceAxes();
    HomeMinCorner = Domain.MinCorner;
    HomeMaxCorner = Domain.MaxCorner;
    MarkAllForRetrace();
    // Ready to trace: the domain, the formulas and their values are usable.
    CurvesValid = true;
}

void TDrawing::ForgetFormulas() {
    CurvesValid = false;
    // An empty text has no piece: every evaluator is released.
    Formulas.GetFunctions("");
}

bool TDrawing::ComputeCurves(const std::atomic<bool>* cancel, TTraceDepth depth) {
    return Tracing.Trace(Formulas, Domain, Retrace, Store, Threads, cancel, depth);
}

}  // namespace vantorel
