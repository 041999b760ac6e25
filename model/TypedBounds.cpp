#include "common/Error.h"
#include "model/DrawMessages.h"
#include "model/Drawing.h"
#include "model/EqualScales.h"

namespace vantorel {

bool TDrawing::TakeBound(TDomainBound which, double value) {
    if (!CurvesValid) return false;
    const int axis = which == TDomainBound::XMin || which == TDomainBound::XMax ? 0 : 1;
    const bool isMinimum = which == TDomainBound::XMin || which == TDomainBound::YMin;
    double& bound = isMinimum ? Domain.MinCorner[axis] : Domain.MaxCorner[axis];
    const double other = isMinimum ? Domain.MaxCorner[axis] : Domain.MinCorner[axis];
    if (isMinimum ? !(value < other) : !(value > other)) throw Error(axis == 0 ? kEmptyXRange : kEmptyYRange);
    if (value == bound) return false;
    const TDomainRecord previous = Domain;
    bound = value;
    Domain.SetBasicData();
    // Locked scales give the other axis the range typed on this one.
    if (ScalesLocked) Domain = WithEqualScalesKeeping(Domain, axis);
    // Nor is a bound taken that makes a range too small or too large to be drawn.
    if (const std::string problem = Domain.SizeProblem(); !problem.empty()) {
        Domain = previous;
        throw Error(problem);
    }
    MarkAllForRetrace();
    Modified = true;
    return true;
}

}  // namespace vantorel
