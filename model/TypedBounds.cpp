#include "common/Error.h"
#include "model/DrawMessages.h"
#include "model/Drawing.h"

namespace vantorel {

bool TDrawing::TakeBound(TDomainBound which, double value) {
    if (!CurvesValid) return false;
    const int axis = which == TDomainBound::XMin || which == TDomainBound::XMax ? 0 : 1;
    const bool isMinimum = which == TDomainBound::XMin || which == TDomainBound::YMin;
    double& bound = isMinimum ? Domain.MinCorner[axis] : Domain.MaxCorner[axis];
    const double other = isMinimum ? Domain.MaxCorner[axis] : Domain.MinCorner[axis];
    if (isMinimum ? !(value < other) : !(value > other)) throw Error(axis == 0 ? kEmptyXRange : kEmptyYRange);
    if (value == bound) return false;
    const double previous = bound;
    bound = value;
    Domain.SetBasicData();
    // Nor is a bound taken that makes a range too small or too large to be drawn.
    if (const std::string problem = Domain.SizeProblem(); !problem.empty()) {
        bound = previous;
        Domain.SetBasicData();
        throw Error(problem);
    }
    MarkAllForRetrace();
    return true;
}

}  // namespace vantorel
