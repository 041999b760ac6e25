#pragma once

#include <array>

#include "common/Points.h"
#include "tracer/BoxValue.h"
#include "tracer/CurveFormula.h"
#include "tracer/TraceFrame.h"

namespace vantorel {

// F's value, gradient and Hessian at a point of the trace frame, in the
// frame's coordinates.
struct TLocalExpansion {
    DomainPoint Point;
    double Value;
    std::array<double, 2> Gradient;
    std::array<double, 4> Hessian;
    bool Known;
};

// A box of the trace frame.
struct TFrameBox {
    DomainPoint Low;
    DomainPoint High;
};

// The formula of a trace seen from the trace frame: every question the
// tracer asks, at points and over boxes of the frame, with derivatives in
// the frame's coordinates.
class TFramedFormula {
public:
    void Bind(const TCurveFormula& formula, const TTraceFrame& frame) {
        Formula = &formula;
        Frame = frame;
    }

    double ValueAt(const DomainPoint& point) const { return Formula->Value(Frame.ToDomain(point)); }
    void GradientAt(const DomainPoint& point, std::array<double, 2>& gradient) const;
    TLocalExpansion ExpansionAt(const DomainPoint& point) const;
    bool IsDefinedAt(const DomainPoint& point) const { return Formula->IsDefinedAt(Frame.ToDomain(point)); }

    // F over the box, and over every domain point the frame's box maps to
    // in rounding.
    TBoxValue OverBox(const TFrameBox& box) const;

private:
    // The domain's coordinates of the frame's low to high on an axis, as an
    // interval that holds what the frame-to-domain map rounds them to.
    TInterval DomainInterval(double low, double high, int axis) const;

    const TCurveFormula* Formula = nullptr;
    TTraceFrame Frame;
};

}  // namespace vantorel
