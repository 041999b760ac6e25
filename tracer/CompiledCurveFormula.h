#pragma once

#include "jit/EvaluatorBytes_64_Linux.h"
#include "tracer/CurveFormula.h"
#include "tracer/FormulaDefinedness.h"
#include "tracer/IntervalEvaluator.h"

namespace vantorel {

// A compiled formula as the tracer asks about it: the generated value and
// derivative codes at points, and its postfix code walked once more for
// definedness and for intervals over boxes.
class TCompiledCurveFormula final : public TCurveFormula {
public:
    // Takes `evaluator`, whose codes and table must outlive every later
    // call, in place of the one taken before. Throws Error for a postfix
    // code the checks cannot read.
    void Load(TEvaluatorBytes_64& evaluator);

    double Value(const DomainPoint& point) const override { return ValueCode(point.data(), 1); }
    void Gradient(const DomainPoint& point, std::array<double, 2>& gradient) const override;
    void SecondOrder(const DomainPoint& point, double& value, std::array<double, 2>& gradient,
                     std::array<double, 4>& hessian) const override;
    bool IsDefinedAt(const DomainPoint& point) const override { return Definedness.IsDefinedAt(point); }
    // A point's interval is its rounding, which no centred form narrows.
    TBoxValue OverBox(TInterval x, TInterval y) const override {
        return x.Low == x.High && y.Low == y.High ? Intervals.Evaluate(x, y) : Intervals.EvaluateCentred(x, y);
    }

private:
    TEvaluatorBytes_64* Evaluator = nullptr;
    CodeEntry ValueCode;
    TFormulaDefinedness Definedness;
    TIntervalEvaluator Intervals;
};

}  // namespace vantorel
