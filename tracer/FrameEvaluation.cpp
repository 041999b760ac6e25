#include "tracer/FVantorelLine.h"

namespace vantorel {

// In the frame, u = (x - Centre) / Unit on each axis, so by the chain rule a
// derivative along an axis is the domain's derivative times that axis's
// Unit, and a second derivative times both axes' Units.

double TVantorelLine::ValueAt(const DomainPoint& point) const {
    const DomainPoint x = Frame.ToDomain(point);
    return ValueOf(x.data(), 1);
}

void TVantorelLine::GradientAt(const DomainPoint& point, std::array<double, 2>& gradient) const {
    Evaluator->EvalGradient(gradient, Frame.ToDomain(point));
    for (int k = 0; k < 2; ++k) gradient[k] = gradient[k] * Frame.Unit[k];
}

TVantorelLine::TLocalExpansion TVantorelLine::ExpansionAt(const DomainPoint& point) const {
    TLocalExpansion e{point, 0.0, {}, {}, true};
    Evaluator->EvalSecondOrder(Frame.ToDomain(point), e.Value, e.Gradient, e.Hessian);
    const DomainPoint& unit = Frame.Unit;
    for (int k = 0; k < 2; ++k) e.Gradient[k] = e.Gradient[k] * unit[k];
    e.Hessian[0] = e.Hessian[0] * unit[0] * unit[0];
    e.Hessian[1] = e.Hessian[1] * unit[0] * unit[1];
    e.Hessian[2] = e.Hessian[2] * unit[1] * unit[0];
    e.Hessian[3] = e.Hessian[3] * unit[1] * unit[1];
    return e;
}

}  // namespace vantorel
