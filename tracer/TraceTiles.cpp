#include "tracer/TraceTiles.h"

#include <algorithm>

namespace vantorel {
namespace {

// Tiles along an axis of 37 seed cells, the 528-pixel panel's: enough for
// two to four threads to share a heavy trace evenly, few enough that few
// curves are cut where tiles meet. Other panels keep about as many seed
// cells a tile.
constexpr std::int32_t kTilesPerAxis = 4;
constexpr std::int32_t kSeedCellsOfFourTiles = 37;

}  // namespace

std::vector<TTraceTile> SplitIntoTiles(std::array<std::int32_t, 2> seedCells) {
    std::array<std::int32_t, 2> perAxis{};
    for (int k = 0; k < 2; ++k)
        perAxis[k] = std::clamp((seedCells[k] * kTilesPerAxis + kSeedCellsOfFourTiles / 2) / kSeedCellsOfFourTiles, 1,
                                seedCells[k]);
    const auto bound = [&](int k, std::int32_t m) { return m * seedCells[k] / perAxis[k]; };
    std::vector<TTraceTile> tiles;
    for (std::int32_t a = 0; a < perAxis[0]; ++a)
        for (std::int32_t b = 0; b < perAxis[1]; ++b)
            tiles.push_back({{bound(0, a), bound(1, b)}, {bound(0, a + 1), bound(1, b + 1)}});
    return tiles;
}

}  // namespace vantorel
