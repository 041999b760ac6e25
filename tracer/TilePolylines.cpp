#include "tracer/TilePolylines.h"

namespace vantorel {

void TTilePolylines::Clear() {
    Points.clear();
    Starts.clear();
    StartJoins.clear();
    BorderEnds.clear();
    Continuations.clear();
    ZeroArea = false;
}

void TTilePolylines::Record(const DomainPoint& point, bool newBranch) {
    if (newBranch || Starts.empty()) Starts.push_back(static_cast<std::int32_t>(Points.size()));
    Points.push_back(point);
}

void TTilePolylines::EndAtTileBorder(const DomainPoint& framePoint) {
    // A Record must come first, or the index is -1.
    BorderEnds.push_back({Count() - 1, framePoint});
}

}  // namespace vantorel
