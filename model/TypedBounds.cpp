#include "common/Error.h"
#include "model/DrawMessages.h"
#include "model/Drawing.h"

namespace vantorel {

bool TDrawing::TakeBound(TDomainBound which, double value) {
    if (!Valid) return false;
    const int axis = which == TDomainBound::XMin || which == TDomainBound::XMax ? 0 : 1;
    const bool isMinimum = which == TDomainBound::XMin || which == TDomainBound::YMin;
    double& bound = isMinimum ? DomainRecord.MinCorner[axis] : DomainRecord.MaxCorner[axis];
    const double other = isMinimum ? DomainRecord.MaxCorner[axis] : DomainRecord.MinCorner[axis];
    if (isMinimum ? !(value < other) : !(value > other)) throw Error(axis == 0 ? kEmptyXRange : kEmptyYRange);
    if (value == bound) return false;
    const double previous = bound;
    bound = value;
    DomainRecord.SetBasicData();
    // Nor is a bound taken that makes a range too small or too large to be drawn.
    if (const std::string problem = DomainRecord.SizeProblem(); !problem.empty()) {
        bound = previous;
        DomainRecord.SetBasicData();
        throw Error(problem);
    }
    MarkAllForRetrace();
    return true;
}

}  // namespace vantorel
