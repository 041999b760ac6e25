#include "tracer/Drawing.h"

#include <algorithm>
#include <chrono>

#include "common/Error.h"
#include "jit/X87ControlWord.h"
#include "tracer/DrawMessages.h"
#include "tracer/FVantorelLine.h"
#include "tracer/FormulaPieces.h"
#include "tracer/PieceMessages.h"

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
    // Written as "not below" so that a bound that is not a number fails too.
    if (!(minCorner[0] < maxCorner[0])) throw Error(kEmptyXRange);
    if (!(minCorner[1] < maxCorner[1])) throw Error(kEmptyYRange);
    Domain.SetBasicData();
    if (const std::string problem = Domain.SizeProblem(); !problem.empty()) throw Error(problem);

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
        Formulas.Evaluator(k).SetParameters(values);
    }
    Domain.PlaceAxes();
    HomeMinCorner = minCorner;
    HomeMaxCorner = maxCorner;
    MarkAllForRetrace();
    // Ready to trace: the domain, the formulas and their values are usable.
    CurvesValid = true;
}

bool TDrawing::ComputeCurves(const std::atomic<bool>* cancel) {
    std::vector<std::int32_t> retraced;
    for (std::int32_t k = 1; k <= Formulas.FunctionCount; ++k) {
        if (!Retrace[k - 1]) continue;
        retraced.push_back(k);
        Store.InitializeCurves(false, k);
        Sinks[k - 1] = {&Store, k};
    }
    // The longest traces first, judged by the last ones, so that a short
    // trace and not a long one runs last on its own.
    std::stable_sort(retraced.begin(), retraced.end(),
                     [this](std::int32_t a, std::int32_t b) { return TraceTime[a - 1] > TraceTime[b - 1]; });
    const InRangeMethod inRange = InRangeMethod::Bind<&TDomainRecord::InRange2DLine>(Domain);
    const auto count = static_cast<std::int32_t>(retraced.size());
    // A tracer per thread: a trace starts from scratch on any tracer, and
    // one tracer's arrays stay in the caches from one trace to the next.
    const std::int32_t threads = std::min({Threads, count, kMaxFormulas});
    for (std::int32_t t = 0; t < threads; ++t) {
        if (!LineTracer[t]) LineTracer[t] = std::make_unique<TVantorelLine>();
        LineTracer[t]->CancelRequest = cancel;
    }
    Tracers.Run(count, threads, [&](std::int32_t task, std::int32_t worker) {
        // Generated code relies on the x87 settings of the thread it runs on.
        SetX87ControlWord();
        const std::int32_t k = retraced[static_cast<std::size_t>(task)];
        const RecordNodeMethod recordNode = RecordNodeMethod::Bind<&TCurveSink::RecordNode>(Sinks[k - 1]);
        const auto start = std::chrono::steady_clock::now();
        LineTracer[worker]->TraceCurve(Formulas.Evaluator(k), inRange, recordNode, Domain.TraceStep,
                                      Domain.MinCorner, Domain.MaxCorner, kDrawSeedCells, kDrawGridCells);
        TraceTime[k - 1] = std::chrono::steady_clock::now() - start;
    });
    // As a serial trace of every formula in turn leaves it.
    if (Formulas.FunctionCount >= 1) Store.CurrentCurve = Formulas.FunctionCount;
    return cancel == nullptr || !cancel->load();
}

}  // namespace vantorel
