#include "model/EqualScales.h"

namespace vantorel {

TDomainRecord WithEqualScalesKeeping(const TDomainRecord& domain, int kept) {
    // The panel is square: equal scales are equal ranges.
    const int other = 1 - kept;
    const double half = domain.HalfExtent()[kept];
    if (domain.HalfExtent()[other] == half) return domain;
    const double middle = domain.MidPoint()[other];
    DomainPoint minCorner = domain.MinCorner();
    DomainPoint maxCorner = domain.MaxCorner();
    minCorner[other] = middle - half;
    maxCorner[other] = middle + half;
    return domain.WithCorners(minCorner, maxCorner);
}

TDomainRecord WithEqualScales(const TDomainRecord& domain) {
    return WithEqualScalesKeeping(domain, domain.Extent()[0] < domain.Extent()[1] ? 1 : 0);
}

}  // namespace vantorel
