#pragma once

#include <cstdint>
#include <vector>

#include "common/Points.h"

namespace vantorel {

// One traced polyline in panel coordinates. Count is the index of the last
// used point, -1 when empty; entries beyond it are spare capacity that the
// next trace reuses.
struct Wire {
    std::int32_t Count = -1;
    std::vector<TFloatPoint> Points;
};

// The polylines of one formula. Count is the index of the last used wire, -1
// when none; spare wires beyond it have Count -1.
struct WireArray {
    std::int32_t Count = -1;
    std::vector<Wire> Wires;
};

}  // namespace vantorel
