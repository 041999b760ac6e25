#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/Points.h"

namespace vantorel {

// One traced polyline in panel coordinates. Last is the index of the last
// used point, -1 when empty; entries beyond it are spare capacity that the
// next trace reuses.
struct Wire {
    std::int32_t Last = -1;
    std::vector<TFloatPoint> Points;
};

// The polylines of one formula. Last is the index of the last used wire, -1
// when none; spare wires beyond it have Last -1.
struct WireArray {
    std::int32_t Last = -1;
    std::vector<Wire> Wires;
};

// Whether the used points of both are the same, polyline by polyline; spare
// capacity does not count, and a point that is not a number differs.
inline bool SamePolylines(const WireArray& a, const WireArray& b) {
    if (a.Last != b.Last) return false;
    for (std::int32_t j = 0; j <= a.Last; ++j) {
        const Wire& first = a.Wires[static_cast<std::size_t>(j)];
        const Wire& second = b.Wires[static_cast<std::size_t>(j)];
        if (first.Last != second.Last) return false;
        const auto end = first.Points.begin() + (first.Last + 1);
        if (!std::equal(first.Points.begin(), end, second.Points.begin())) return false;
    }
    return true;
}

}  // namespace vantorel
