#include "tracer/OpenEnds.h"

#include <cmath>
#include <utility>

namespace vantorel {

void TOpenEnds::Open(std::vector<DomainPoint> ends) {
    Ends = std::move(ends);
    EndMet.assign(Ends.size(), 0);
}

void TOpenEnds::Close() {
    Ends.clear();
    EndMet.clear();
}

bool TOpenEnds::Reaches(const DomainPoint& point, const DomainPoint& start, double reach) {
    for (std::size_t u = 0; u < Ends.size(); ++u) {
        const DomainPoint& end = Ends[u];
        if (end == start || EndMet[u] != 0) continue;
        if (std::hypot(point[0] - end[0], point[1] - end[1]) <= reach) {
            EndMet[u] = 1;
            return true;
        }
    }
    return false;
}

}  // namespace vantorel
