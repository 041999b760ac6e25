#include "model/Drawing.h"

#include "common/Error.h"
#include "model/DrawMessages.h"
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
    Valid = false;
    // Taken before they are checked; the axes stay until a Draw succeeds.
    DomainRecord = DomainRecord.WithCorners(minCorner, maxCorner);
    DrawnText = formulaText;
    if (const std::optional<TDomainProblem> problem = DomainRecord.Problem()) throw Error(problem->Message);

    if (formulaText.size() > kMaxFormulaText) throw Error(kFormulaTextTooLong);
    FormulaSet.FunctionText[0] = TrimControls(formulaText);
    Messages = FormulaSet.GetFunctions(FormulaSet.FunctionText[0]);
    if (FormulaSet.FunctionCount < 1) {
        // The reason of the first piece tells what to mend first.
        if (Messages.empty()) throw Error(kNoGoodFunctions);
        throw Error(std::string(kNoGoodFunctions) + ": " + Messages.front());
    }
    for (std::int32_t k = 1; k <= FormulaSet.FunctionCount; ++k) {
        const std::array<double, 7> values = Values.ForFormula(k);
        FormulaSet.SetParameters(k, values);
    }
    DomainRecord = TDomainRecord(minCorner, maxCorner);
    HomeMinCorner = minCorner;
    HomeMaxCorner = maxCorner;
    MarkAllForRetrace();
    // Ready to trace: the domain, the formulas and their values are usable.
    Valid = true;
}

void TDrawing::FailDraw(const DomainPoint& minCorner, const DomainPoint& maxCorner) {
    Valid = false;
    DomainRecord = DomainRecord.WithCorners(minCorner, maxCorner);
}

void TDrawing::TakeOpened(const TParameterTable& values, const TFormulaLooks& looks, const TParameterRanges& ranges) {
    Values = values;
    FormulaLooks = looks;
    ParameterRanges = ranges;
}

void TDrawing::ForgetFormulas() {
    Valid = false;
    // An empty text has no piece: every evaluator is released.
    FormulaSet.GetFunctions("");
}

bool TDrawing::ComputeCurves(const std::atomic<bool>* cancel, TTraceDepth depth) {
    return Tracing.Trace(FormulaSet, DomainRecord, Marks, CurveStore, ThreadCount, cancel, depth);
}

}  // namespace vantorel
