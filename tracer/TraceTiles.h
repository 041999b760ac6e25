#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vantorel {

// A part of a trace: the seed cells First[k] to End[k] - 1 along axis k.
// Tiles of one trace are traced on their own, side by side, and their
// polylines joined where a curve crosses from one to the next.
struct TTraceTile {
    std::array<std::int32_t, 2> First{};
    std::array<std::int32_t, 2> End{};

    std::int32_t SeedCellCount() const { return (End[0] - First[0]) * (End[1] - First[1]); }
};

// The tiles of a trace over seedCells[0] x seedCells[1] seed cells, row by row
// from the lowest x and y. They depend on the seed grid alone, never on how
// many threads trace them, so the polylines do not either.
std::vector<TTraceTile> SplitIntoTiles(std::array<std::int32_t, 2> seedCells);

}  // namespace vantorel
