#include "model/EqualScales.h"

namespace vantorel {

TDomainRecord WithEqualScalesKeeping(TDomainRecord domain, int kept) {
    domain.SetBasicData();
    // The panel is square: equal scales are equal ranges.
    const int other = 1 - kept;
    const double half = domain.HalfExtent[kept];
    if (domain.HalfExtent[other] == half) return domain;
    const double middle = domain.MidPoint[other];
    domain.MinCorner[other] = middle - half;
    domain.MaxCorner[other] = middle + half;
    domain.SetBasicData();
    return domain;
}

TDomainRecord WithEqualScales(TDomainRecord domain) {
    domain.SetBasicData();
    return WithEqualScalesKeeping(domain, domain.Extent[0] < domain.Extent[1] ? 1 : 0);
}

}  // namespace vantorel
