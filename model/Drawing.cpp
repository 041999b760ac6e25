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
    // Faults of an earlier text are no faults of this one.
    FormulaFaults.clear();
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
    FormulaFaults = Formulas.GetFunctions(Formulas.FunctionText[0]);
    if (AcceptedCount() == 0) {
        // The reason of the first piece tells what to mend first.
        if (FormulaFaults.empty()) throw Error(kNoGoodFunctions);
        throw Error(std::string(kNoGoodFunctions) + ": " + FormulaFaults.front().Message);
    }
    HandOverValues();
    Domain.PlaceAxes();
    HomeMinCorner = Domain.MinCorner;
    HomeMaxCorner = Domain.MaxCorner;
    MarkAllForRetrace();
    // Ready to trace: the domain, the formulas and their values are usable.
    CurvesValid = true;
}

bool TDrawing::TakeFormulaText(const std::string& formulaText) {
    if (!CurvesValid || formulaText == FormulaText) return false;
    if (formulaText.size() > kMaxFormulaText) throw Error(kFormulaTextTooLong);
    FormulaText = formulaText;
    Formulas.FunctionText[0] = TrimControls(formulaText);
    std::array<bool, kMaxFormulas> changed{};
    FormulaFaults = Formulas.TakeTypedText(Formulas.FunctionText[0], changed);
    HandOverValues();
    Retrace.fill(false);
    bool marked = false;
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k) {
        Retrace[k - 1] = changed[k - 1] && Formulas.Accepted(k) && Looks[k - 1].Shown;
        marked = marked || Retrace[k - 1];
    }
    return marked;
}

std::int32_t TDrawing::AcceptedCount() const {
    std::int32_t count = 0;
    for (std::int32_t k = 1; k <= Formulas.FunctionCount; ++k) count += Formulas.Accepted(k) ? 1 : 0;
    return count;
}

void TDrawing::HandOverValues() {
    for (std::int32_t k = 1; k <= Formulas.FunctionCount; ++k)
        if (Formulas.Accepted(k)) Formulas.SetParameters(k, ParamValue.ForFormula(k));
}

void TDrawing::ForgetFormulas() {
    CurvesValid = false;
    // An empty text has no piece: every evaluator is released.
    Formulas.GetFunctions("");
}

bool TDrawing::ComputeCurves(const std::atomic<bool>* cancel, TTraceDepth depth) {
    const bool ended = Tracing.Trace(Formulas, Domain, Retrace, Store, Threads, cancel, depth);
    // The edges of bands, which painting reads.
    Formulas.LoadCompiled();
    return ended;
}

}  // namespace vantorel
