#include "common/Error.h"
#include "model/DrawMessages.h"
#include "model/Drawing.h"
#include "model/EqualScales.h"

namespace vantorel {

bool TDrawing::TakeBound(TDomainBound which, double value) {
    if (!Valid) return false;
    const int axis = which == TDomainBound::XMin || which == TDomainBound::XMax ? 0 : 1;
    const bool isMinimum = which == TDomainBound::XMin || which == TDomainBound::YMin;
    DomainPoint minCorner = DomainRecord.MinCorner();
    DomainPoint maxCorner = DomainRecord.MaxCorner();
    double& bound = isMinimum ? minCorner[axis] : maxCorner[axis];
    const double other = isMinimum ? maxCorner[axis] : minCorner[axis];
    if (isMinimum ? !(value < other) : !(value > other)) throw Error(axis == 0 ? kEmptyXRange : kEmptyYRange);
    if (value == bound) return false;
    bound = value;
    TDomainRecord next = DomainRecord.WithCorners(minCorner, maxCorner);
    // Locked scales give the other axis the range typed on this one.
    if (ScalesLocked) next = WithEqualScalesKeeping(next, axis);
    // Nor is a bound taken that makes a range too small or too large to be drawn.
    if (const std::string problem = next.SizeProblem(); !problem.empty()) throw Error(problem);
    DomainRecord = next;
    MarkAllForRetrace();
    return true;
}

}  // namespace vantorel
