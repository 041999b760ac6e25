#include "tracer/FVantorelLine.h"

namespace vantorel {

// In the frame, u = (x - Centre) / Unit on each axis, so by the chain rule a
// derivative along an axis is the domain's derivative times that axis's
// Unit, and a second derivative times both axes' Units.

double TVantorelLine::ValueAt(const DomainPoint& point) const {
    const DomainPoint x = Frame.ToDomain(point);
    const double value = ValueOf(x.data(), 1);
    return value == UndefinedValue ? value : value * Frame.ValueScale;
}

void TVantorelLine::GradientAt(const DomainPoint& point, std::array<double, 2>& gradient) const {
    Evaluator->EvalGradient(gradient, Frame.ToDomain(point));
    for (int k = 0; k < 2; ++k) gradient[k] = gradient[k] * Frame.ValueScale * Frame.Unit[k];
}

void TVantorelLine::SecondOrderAt(const DomainPoint& point, double& value, std::array<double, 2>& gradient,
                                  std::array<double, 4>& hessian) const {
    Evaluator->EvalSecondOrder(Frame.ToDomain(point), value, gradient, hessian);
    const double scale = Frame.ValueScale;
    const DomainPoint& unit = Frame.Unit;
    if (value != UndefinedValue) value *= scale;
    for (int k = 0; k < 2; ++k) gradient[k] = gradient[k] * scale * unit[k];
    hessian[0] = hessian[0] * scale * unit[0] * unit[0];
    hessian[1] = hessian[1] * scale * unit[0] * unit[1];
    hessian[2] = hessian[2] * scale * unit[1] * unit[0];
    hessian[3] = hessian[3] * scale * unit[1] * unit[1];
}

}  // namespace vantorel
