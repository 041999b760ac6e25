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
    Valid = false;
    // Taken before they are checked; the axes stay until a Draw succeeds.
    DomainRecord = DomainRecord.WithCorners(minCorner, maxCorner);
    DrawnText = formulaText;
    // Faults of an earlier text are no faults of this one.
    Faults.clear();
    if (const std::optional<TDomainProblem> problem = DomainRecord.Problem()) throw Error(problem->Message);
    // Locked scales widen the narrower range of the domain typed, when the
    // panel can show the wider domain.
    if (ScalesLocked) {
        const TDomainRecord equal = WithEqualScales(DomainRecord);
        if (*equal.SizeProblem() == '\0') DomainRecord = equal;
    }

    if (formulaText.size() > kMaxFormulaText) throw Error(kFormulaTextTooLong);
    Faults = FormulaSet.GetFunctions(TrimControls(formulaText));
    if (AcceptedCount() == 0) {
        // The reason of the first piece tells what to mend first.
        if (Faults.empty()) throw Error(kNoGoodFunctions);
        throw Error(std::string(kNoGoodFunctions) + ": " + Faults.front().Message);
    }
    HandOverValues();
    DomainRecord = TDomainRecord(DomainRecord.MinCorner(), DomainRecord.MaxCorner());
    HomeMinCorner = DomainRecord.MinCorner();
    HomeMaxCorner = DomainRecord.MaxCorner();
    MarkAllForRetrace();
    // Ready to trace: the domain, the formulas and their values are usable.
    Valid = true;
}

bool TDrawing::TakeFormulaText(const std::string& formulaText) {
    if (!Valid || formulaText == DrawnText) return false;
    if (formulaText.size() > kMaxFormulaText) throw Error(kFormulaTextTooLong);
    DrawnText = formulaText;
    std::array<bool, kMaxFormulas> changed{};
    Faults = FormulaSet.TakeTypedText(TrimControls(formulaText), changed);
    HandOverValues();
    Marks.fill(false);
    bool marked = false;
    for (std::int32_t k = 1; k <= kMaxFormulas; ++k) {
        Marks[k - 1] = changed[k - 1] && FormulaSet.Accepted(k) && FormulaLooks[k - 1].Shown;
        marked = marked || Marks[k - 1];
    }
    return marked;
}

std::int32_t TDrawing::AcceptedCount() const {
    std::int32_t count = 0;
    for (std::int32_t k = 1; k <= FormulaSet.FunctionCount(); ++k) count += FormulaSet.Accepted(k) ? 1 : 0;
    return count;
}

void TDrawing::HandOverValues() {
    for (std::int32_t k = 1; k <= FormulaSet.FunctionCount(); ++k)
        if (FormulaSet.Accepted(k)) FormulaSet.SetParameters(k, Values.ForFormula(k));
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
    const bool ended = Tracing.Trace(FormulaSet, DomainRecord, Marks, CurveStore, ThreadCount, cancel, depth);
    // The edges of bands, which painting reads.
    FormulaSet.LoadCompiled();
    return ended;
}

}  // namespace vantorel
