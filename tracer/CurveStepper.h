#pragma once

#include "common/Points.h"
#include "tracer/CurveCorrector.h"
#include "tracer/FramedFormula.h"
#include "tracer/TracePlan.h"

namespace vantorel {

// The steps of a walk along the curve: a second-order prediction along the
// tangent, a fixed share of a pixel long, checked at its end and corrected
// back onto the curve where it strayed.
class TCurveStepper {
public:
    TCurveStepper(const TFramedFormula& formula, TCurveCorrector& corrector, const TTracePlan& plan)
        : Formula(formula), Corrector(corrector), Plan(plan) {}

    // A first tangent v at p; false where the gradient vanishes.
    bool InitialTangent(const DomainPoint& p, DomainPoint& v) const;

    // The next curve point q after p in the direction of travel w (rewritten
    // to the displacement along the tangent of the last try).
    bool StepAlongCurve(const DomainPoint& p, DomainPoint& w, DomainPoint& q);

private:
    const TFramedFormula& Formula;
    TCurveCorrector& Corrector;
    const TTracePlan& Plan;
};

}  // namespace vantorel
