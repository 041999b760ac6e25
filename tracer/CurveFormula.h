#pragma once

#include <array>

#include "common/Points.h"
#include "tracer/BoxValue.h"

namespace vantorel {

// One formula F(x, y) as the tracer asks about it, in domain coordinates:
// its value, gradient and Hessian at a point, whether it is defined there,
// and an interval of its values over a box. The generated code is one
// implementation and a closed form in a test another; the tracer knows
// neither. An object serves one thread at a time: an implementation may
// write working cells while it evaluates.
class TCurveFormula {
public:
    virtual ~TCurveFormula() = default;

    // F at the point; where F is not defined, whatever value the
    // implementation falls back on (IsDefinedAt tells).
    virtual double Value(const DomainPoint& point) const = 0;

    // (Fx, Fy) at the point.
    virtual void Gradient(const DomainPoint& point, std::array<double, 2>& gradient) const = 0;

    // F, (Fx, Fy) and the Hessian in row order (Fxx, Fxy, Fxy, Fyy).
    virtual void SecondOrder(const DomainPoint& point, double& value, std::array<double, 2>& gradient,
                             std::array<double, 4>& hessian) const = 0;

    virtual bool IsDefinedAt(const DomainPoint& point) const = 0;

    // Every value F takes over the box x by y, rounded outward, with where
    // it is defined there and whether it is continuous on the whole box.
    virtual TBoxValue OverBox(TInterval x, TInterval y) const = 0;
};

}  // namespace vantorel
