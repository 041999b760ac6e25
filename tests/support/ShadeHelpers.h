#pragma once

#include <cstdint>
#include <string>

#include "model/RegionShade.h"

namespace vantorel::testing {

// The shade on `side` of `formula`, drawn over the domain as a Draw draws
// it, from its traced curve, on `threads` threads.
TRegionShade ShadeOf(const std::string& formula, TInsideSide side, const DomainPoint& minCorner = {-2, -2},
                     const DomainPoint& maxCorner = {2, 2}, std::int32_t threads = 4);

}  // namespace vantorel::testing
