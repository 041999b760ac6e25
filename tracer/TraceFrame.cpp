#include "tracer/TraceFrame.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vantorel {

double DoubleSpacingAt(double a, double b) {
    const double magnitude = std::max(std::fabs(a), std::fabs(b));
    return std::nextafter(magnitude, INFINITY) - magnitude;
}

void TTraceFrame::Fit(const DomainPoint& domainMin, const DomainPoint& domainMax) {
    for (int k = 0; k < 2; ++k) {
        Centre[k] = (domainMax[k] + domainMin[k]) * 0.5;
        Unit[k] = (domainMax[k] - domainMin[k]) * 0.5 / kFrameHalfSide;
    }
    ValueScale = 1.0;
}

void TTraceFrame::ScaleValues(double typicalMagnitude) {
    const double magnitude = std::isfinite(typicalMagnitude) ? typicalMagnitude : DBL_MAX;
    // magnitude = m 2^e with m in [0.5, 1): times 2^(1 - e) it lies in [1, 2).
    int exponent;
    std::frexp(magnitude, &exponent);
    // Below the normal numbers the power would overflow.
    ValueScale = std::ldexp(1.0, 1 - std::max(exponent, DBL_MIN_EXP));
}

}  // namespace vantorel
