#include "tracer/CompiledCurveFormula.h"

namespace vantorel {

void TCompiledCurveFormula::Load(TEvaluatorBytes_64& evaluator) {
    Evaluator = &evaluator;
    ValueCode = evaluator.ValueCode;
    Definedness.Load(evaluator);
    Intervals.Load(evaluator);
}

void TCompiledCurveFormula::Gradient(const DomainPoint& point, std::array<double, 2>& gradient) const {
    Evaluator->EvalGradient(gradient, point);
}

void TCompiledCurveFormula::SecondOrder(const DomainPoint& point, double& value, std::array<double, 2>& gradient,
                                        std::array<double, 4>& hessian) const {
    Evaluator->EvalSecondOrder(point, value, gradient, hessian);
}

}  // namespace vantorel
