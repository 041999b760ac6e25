#include "tracer/TraceTiles.h"

#include <algorithm>

namespace vantorel {
namespace {

// Tiles along each axis: enough for two to four threads to share a heavy
// trace evenly, few enough that few curves are cut where tiles meet.
constexpr std::int32_t kTilesPerAxis = 4;

}  // namespace

std::vector<TTraceTile> SplitIntoTiles(std::int32_t seedCells) {
    const std::int32_t perAxis = std::clamp(seedCells, 1, kTilesPerAxis);
    const auto bound = [&](std::int32_t m) { return m * seedCells / perAxis; };
    std::vector<TTraceTile> tiles;
    for (std::int32_t a = 0; a < perAxis; ++a)
        for (std::int32_t b = 0; b < perAxis; ++b) tiles.push_back({{bound(a), bound(b)}, {bound(a + 1), bound(b + 1)}});
    return tiles;
}

}  // namespace vantorel
