#include "tracer/FramedFormula.h"

#include <algorithm>
#include <cmath>

namespace vantorel {
namespace {

// Moves a bound out by two doubles: the frame-to-domain map of a box's
// corner rounds twice, the product and the sum.
double Below(double v) { return std::nextafter(std::nextafter(v, -INFINITY), -INFINITY); }
double Above(double v) { return std::nextafter(std::nextafter(v, INFINITY), INFINITY); }

}  // namespace

// In the frame, u = (x - Centre) / Unit on each axis, so by the chain rule a
// derivative along an axis is the domain's derivative times that axis's
// Unit, and a second derivative times both axes' Units.

void TFramedFormula::GradientAt(const DomainPoint& point, std::array<double, 2>& gradient) const {
    Formula->Gradient(Frame.ToDomain(point), gradient);
    for (int k = 0; k < 2; ++k) gradient[k] = gradient[k] * Frame.Unit[k];
}

TLocalExpansion TFramedFormula::ExpansionAt(const DomainPoint& point) const {
    TLocalExpansion e{point, 0.0, {}, {}, true};
    Formula->SecondOrder(Frame.ToDomain(point), e.Value, e.Gradient, e.Hessian);
    const DomainPoint& unit = Frame.Unit;
    for (int k = 0; k < 2; ++k) e.Gradient[k] = e.Gradient[k] * unit[k];
    e.Hessian[0] = e.Hessian[0] * unit[0] * unit[0];
    e.Hessian[1] = e.Hessian[1] * unit[0] * unit[1];
    e.Hessian[2] = e.Hessian[2] * unit[1] * unit[0];
    e.Hessian[3] = e.Hessian[3] * unit[1] * unit[1];
    return e;
}

TBoxValue TFramedFormula::OverBox(const TFrameBox& box) const {
    return Formula->OverBox(DomainInterval(box.Low[0], box.High[0], 0), DomainInterval(box.Low[1], box.High[1], 1));
}

TInterval TFramedFormula::DomainInterval(double low, double high, int axis) const {
    const double a = Frame.Centre[axis] + Frame.Unit[axis] * low;
    const double b = Frame.Centre[axis] + Frame.Unit[axis] * high;
    return {Below(std::min(a, b)), Above(std::max(a, b))};
}

}  // namespace vantorel
