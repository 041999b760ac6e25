#include "model/EqualScales.h"

namespace vantorel {

TDomainRecord WithEqualScales(TDomainRecord domain) {
    domain.SetBasicData();
    // The panel is square: equal scales are equal ranges.
    const int narrower = domain.Extent[0] < domain.Extent[1] ? 0 : 1;
    const double half = domain.HalfExtent[1 - narrower];
    if (domain.HalfExtent[narrower] == half) return domain;
    const double middle = domain.MidPoint[narrower];
    domain.MinCorner[narrower] = middle - half;
    domain.MaxCorner[narrower] = middle + half;
    domain.SetBasicData();
    return domain;
}

}  // namespace vantorel
