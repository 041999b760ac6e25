#include "tracer/TraceFrame.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vantorel {

double DoubleSpacingAt(double a, double b) {
    const double magnitude = std::max(std::fabs(a), std::fabs(b));
    return std::nextafter(magnitude, INFINITY) - magnitude;
}

void TTraceFrame::Fit(const DomainPoint& domainMin, const DomainPoint& domainMax, const DomainPoint& halfSide) {
    for (int k = 0; k < 2; ++k) {
        Centre[k] = (domainMax[k] + domainMin[k]) * 0.5;
        Unit[k] = (domainMax[k] - domainMin[k]) * 0.5 / halfSide[k];
    }
}

}  // namespace vantorel
