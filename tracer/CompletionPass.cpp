#include "tracer/CompletionPass.h"

#include <algorithm>
#include <cmath>

#include "tracer/CurveReach.h"

namespace vantorel {
namespace {

// The lattice of the completion pass is at most this many grid cells (panel
// pixels) apart.
constexpr double kMaxLatticeSpacing = 2.0;

// Where a seed cell's lattice meets a pole, the finer lattice has this many
// edges to each of its edges: a quarter of its spacing, under half a pixel,
// parts zero lines 2.3 pixels apart from the poles between them.
constexpr std::int32_t kFineDivisions = 4;

}  // namespace

void TCompletionPass::Complete(const TTraceTile& tile) {
    // The wider of the two sides of a seed cell, in pixels, sets the lattice
    // of both.
    const double cellsPerSeedCell = std::max(static_cast<double>(Plan.GridCells[0]) / Plan.SeedCells[0],
                                             static_cast<double>(Plan.GridCells[1]) / Plan.SeedCells[1]);
    LatticeDivisions = std::max(1, static_cast<std::int32_t>(std::ceil(cellsPerSeedCell / kMaxLatticeSpacing)));
    const std::int32_t n = LatticeDivisions;
    // From the tile's first seed line on each axis, so that the lattice
    // meets the seed grid; neighbouring tiles share their border lines.
    for (int axis = 0; axis < 2; ++axis) {
        const std::int32_t first = tile.First[axis];
        const std::size_t side = static_cast<std::size_t>(tile.End[axis] - first) * n + 1;
        LatticeLine[axis].resize(side);
        for (std::size_t a = 0; a < side; ++a)
            LatticeLine[axis][a] =
                Plan.SeedLine[axis][first + a / n] + static_cast<double>(a % n) * (Plan.SeedStep[axis] / n);
    }
    const std::size_t points = LatticeLine[0].size() * LatticeLine[1].size();
    Lattice.resize(points);
    LatticeSampled.assign(points, 0);
    // [i][j] from the tile's first cell: the cell was completed; poles were
    // met there.
    const std::int32_t width = tile.End[0] - tile.First[0];
    const std::int32_t height = tile.End[1] - tile.First[1];
    std::vector<std::uint8_t> completed(static_cast<std::size_t>(width * height), 0);
    std::vector<std::array<std::int32_t, 2>> poleCells;
    const auto complete = [&](std::int32_t i, std::int32_t j) {
        completed[static_cast<std::size_t>(i * height + j)] = 1;
        if (CompleteSeedCell(i, j)) poleCells.push_back({i, j});
    };
    for (std::int32_t i = 0; i < width; ++i)
        for (std::int32_t j = 0; j < height && !Budget.Spent() && !Budget.Cancelled(); ++j)
            if (!Seeds.CellClearOfZeros(i + tile.First[0], j + tile.First[1])) complete(i, j);
    // Nine samples alias where poles lie closer than their spacing (tan of
    // a large multiple of x): a cell next to one with poles is completed
    // whatever its samples say.
    while (!poleCells.empty() && !Budget.Spent() && !Budget.Cancelled()) {
        const auto [i, j] = poleCells.back();
        poleCells.pop_back();
        for (std::int32_t a = std::max(i - 1, 0); a <= std::min(i + 1, width - 1); ++a)
            for (std::int32_t b = std::max(j - 1, 0); b <= std::min(j + 1, height - 1); ++b)
                if (completed[static_cast<std::size_t>(a * height + b)] == 0) complete(a, b);
    }
}

bool TCompletionPass::CompleteSeedCell(std::int32_t i, std::int32_t j) {
    const std::int32_t n = LatticeDivisions;
    const std::size_t stride = LatticeLine[1].size();
    const auto index = [stride](std::int32_t a, std::int32_t b) {
        return static_cast<std::size_t>(a) * stride + static_cast<std::size_t>(b);
    };
    // All values first, each point once a trace: the cell shares its border
    // lines with its neighbours.
    for (std::int32_t a = i * n; a <= (i + 1) * n; ++a) {
        // A row of a formula that costs much a call takes long.
        if (Budget.Cancelled()) return false;
        for (std::int32_t b = j * n; b <= (j + 1) * n; ++b) {
            const std::size_t k = index(a, b);
            if (LatticeSampled[k] != 0) continue;
            Lattice[k] = Formula.ValueAt(LatticePoint(a, b));
            LatticeSampled[k] = 1;
        }
    }
    bool poles = false;
    for (std::int32_t a = i * n; a <= (i + 1) * n; ++a) {
        for (std::int32_t b = j * n; b <= (j + 1) * n; ++b) {
            const double f = Lattice[index(a, b)];
            if (a < (i + 1) * n && OppositeSigns(f, Lattice[index(a + 1, b)]))
                poles = Walker.FollowSignChange(LatticePoint(a, b), LatticePoint(a + 1, b), f,
                                                Lattice[index(a + 1, b)]) ||
                        poles;
            if (b < (j + 1) * n && OppositeSigns(f, Lattice[index(a, b + 1)]))
                poles = Walker.FollowSignChange(LatticePoint(a, b), LatticePoint(a, b + 1), f,
                                                Lattice[index(a, b + 1)]) ||
                        poles;
        }
    }
    // Between a pole and a zero beside it F keeps its sign, so an edge that
    // holds both shows no change: near poles the lattice is made finer.
    if (poles) CompleteSeedCellFinely(i, j);
    return poles;
}

void TCompletionPass::CompleteSeedCellFinely(std::int32_t i, std::int32_t j) {
    const std::int32_t side = LatticeDivisions * kFineDivisions + 1;
    std::array<std::vector<double>, 2> line;
    for (int axis = 0; axis < 2; ++axis) {
        const std::int32_t first = (axis == 0 ? i : j) * LatticeDivisions;
        const double low = LatticeLine[axis][first];
        const double step = (LatticeLine[axis][first + LatticeDivisions] - low) / (side - 1);
        line[axis].resize(static_cast<std::size_t>(side));
        for (std::int32_t a = 0; a < side; ++a) line[axis][a] = low + a * step;
    }
    FineLattice.resize(static_cast<std::size_t>(side) * side);
    const auto value = [&](std::int32_t a, std::int32_t b) -> double& {
        return FineLattice[static_cast<std::size_t>(a) * side + b];
    };
    for (std::int32_t a = 0; a < side; ++a) {
        if (Budget.Cancelled()) return;
        for (std::int32_t b = 0; b < side; ++b) value(a, b) = Formula.ValueAt({line[0][a], line[1][b]});
    }
    for (std::int32_t a = 0; a < side; ++a) {
        for (std::int32_t b = 0; b < side; ++b) {
            const double f = value(a, b);
            if (a + 1 < side && OppositeSigns(f, value(a + 1, b)))
                Walker.FollowSignChange({line[0][a], line[1][b]}, {line[0][a + 1], line[1][b]}, f, value(a + 1, b));
            if (b + 1 < side && OppositeSigns(f, value(a, b + 1)))
                Walker.FollowSignChange({line[0][a], line[1][b]}, {line[0][a], line[1][b + 1]}, f, value(a, b + 1));
        }
    }
}

}  // namespace vantorel
