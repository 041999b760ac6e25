#include <algorithm>
#include <cmath>

#include "tracer/CurveReach.h"
#include "tracer/FVantorelLine.h"

namespace vantorel {
namespace {

// The lattice of the completion pass is at most this many grid cells (panel
// pixels) apart.
constexpr double kMaxLatticeSpacing = 2.0;

// A seed cell is taken to hold no zero when its samples' smallest abs(F) is
// more than this many times the largest change between neighbouring samples:
// from the samples to the cell's corners, half a sample spacing on both axes,
// a linear F changes by at most that much.
constexpr double kClearance = 1.0;

// A lattice crossing this near a walk, in grid cells, lies on the walked
// curve: on an edge of two pixels the secant misses a smooth curve by far
// less. A pole beside a traced line lies farther (half the 2.3 pixels
// between the zero lines of tan(35.6x)) and is searched.
constexpr double kCrossingWalkedReach = 0.5;

// Where a seed cell's lattice meets a pole, the finer lattice has this many
// edges to each of its edges: a quarter of its spacing, under half a pixel,
// parts zero lines 2.3 pixels apart from the poles between them.
constexpr std::int32_t kFineDivisions = 4;

}  // namespace

void TVantorelLine::CompleteTrace() {
    const double cellsPerSeedCell = static_cast<double>(GridCells) / SeedCells;
    LatticeDivisions = std::max(1, static_cast<std::int32_t>(std::ceil(cellsPerSeedCell / kMaxLatticeSpacing)));
    const std::int32_t n = LatticeDivisions;
    // From the tile's first seed line on each axis, so that the lattice
    // meets the seed grid; neighbouring tiles share their border lines.
    for (int axis = 0; axis < 2; ++axis) {
        const std::int32_t first = Tile.First[axis];
        const std::size_t side = static_cast<std::size_t>(Tile.End[axis] - first) * n + 1;
        LatticeLine[axis].resize(side);
        for (std::size_t a = 0; a < side; ++a)
            LatticeLine[axis][a] = SeedLine[axis][first + a / n] + static_cast<double>(a % n) * (SeedStep[axis] / n);
    }
    const std::size_t points = LatticeLine[0].size() * LatticeLine[1].size();
    Lattice.resize(points);
    LatticeSampled.assign(points, 0);
    // [i][j] from the tile's first cell: the cell was completed; poles were
    // met there.
    const std::int32_t width = Tile.End[0] - Tile.First[0];
    const std::int32_t height = Tile.End[1] - Tile.First[1];
    std::vector<std::uint8_t> completed(static_cast<std::size_t>(width * height), 0);
    std::vector<std::array<std::int32_t, 2>> poleCells;
    const auto complete = [&](std::int32_t i, std::int32_t j) {
        completed[static_cast<std::size_t>(i * height + j)] = 1;
        if (CompleteSeedCell(i, j)) poleCells.push_back({i, j});
    };
    for (std::int32_t i = 0; i < width; ++i)
        for (std::int32_t j = 0; j < height && StepsLeft > 0 && !Cancelled(); ++j)
            if (!SeedCellClearOfZeros(i + Tile.First[0], j + Tile.First[1])) complete(i, j);
    // Nine samples alias where poles lie closer than their spacing (tan of
    // a large multiple of x): a cell next to one with poles is completed
    // whatever its samples say.
    while (!poleCells.empty() && StepsLeft > 0 && !Cancelled()) {
        const auto [i, j] = poleCells.back();
        poleCells.pop_back();
        for (std::int32_t a = std::max(i - 1, 0); a <= std::min(i + 1, width - 1); ++a)
            for (std::int32_t b = std::max(j - 1, 0); b <= std::min(j + 1, height - 1); ++b)
                if (completed[static_cast<std::size_t>(a * height + b)] == 0) complete(a, b);
    }
}

bool TVantorelLine::SeedCellClearOfZeros(std::int32_t i, std::int32_t j) const {
    // The samples are in rows of three: k = 3a + b for the a-th position
    // along x and the b-th along y.
    const std::array<double, kSeedSamples>& value = SeedSamples[i][j];
    double smallest = INFINITY;
    double change = 0.0;
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            const double v = value[3 * a + b];
            if (!std::isfinite(v) || v == UndefinedValue) return false;
            smallest = std::min(smallest, std::fabs(v));
            if (b < 2) change = std::max(change, std::fabs(value[3 * a + b + 1] - v));
            if (a < 2) change = std::max(change, std::fabs(value[3 * (a + 1) + b] - v));
        }
    }
    return smallest > kClearance * change;
}

bool TVantorelLine::CompleteSeedCell(std::int32_t i, std::int32_t j) {
    const std::int32_t n = LatticeDivisions;
    const std::size_t stride = LatticeLine[1].size();
    const auto index = [stride](std::int32_t a, std::int32_t b) {
        return static_cast<std::size_t>(a) * stride + static_cast<std::size_t>(b);
    };
    // All values first, each point once a trace: the cell shares its border
    // lines with its neighbours.
    for (std::int32_t a = i * n; a <= (i + 1) * n; ++a) {
        for (std::int32_t b = j * n; b <= (j + 1) * n; ++b) {
            const std::size_t k = index(a, b);
            if (LatticeSampled[k] != 0) continue;
            Lattice[k] = ValueAt(LatticePoint(a, b));
            LatticeSampled[k] = 1;
        }
    }
    bool poles = false;
    for (std::int32_t a = i * n; a <= (i + 1) * n; ++a) {
        for (std::int32_t b = j * n; b <= (j + 1) * n; ++b) {
            const double f = Lattice[index(a, b)];
            if (a < (i + 1) * n && OppositeSigns(f, Lattice[index(a + 1, b)]))
                poles = FollowSignChange(LatticePoint(a, b), LatticePoint(a + 1, b), f, Lattice[index(a + 1, b)]) || poles;
            if (b < (j + 1) * n && OppositeSigns(f, Lattice[index(a, b + 1)]))
                poles = FollowSignChange(LatticePoint(a, b), LatticePoint(a, b + 1), f, Lattice[index(a, b + 1)]) || poles;
        }
    }
    // Between a pole and a zero beside it F keeps its sign, so an edge that
    // holds both shows no change: near poles the lattice is made finer.
    if (poles) CompleteSeedCellFinely(i, j);
    return poles;
}

void TVantorelLine::CompleteSeedCellFinely(std::int32_t i, std::int32_t j) {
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
    for (std::int32_t a = 0; a < side; ++a)
        for (std::int32_t b = 0; b < side; ++b) value(a, b) = ValueAt({line[0][a], line[1][b]});
    for (std::int32_t a = 0; a < side; ++a) {
        for (std::int32_t b = 0; b < side; ++b) {
            const double f = value(a, b);
            if (a + 1 < side && OppositeSigns(f, value(a + 1, b)))
                FollowSignChange({line[0][a], line[1][b]}, {line[0][a + 1], line[1][b]}, f, value(a + 1, b));
            if (b + 1 < side && OppositeSigns(f, value(a, b + 1)))
                FollowSignChange({line[0][a], line[1][b]}, {line[0][a], line[1][b + 1]}, f, value(a, b + 1));
        }
    }
}

bool TVantorelLine::FollowSignChange(const DomainPoint& a, const DomainPoint& b, double fa, double fb,
                                     double seedReach) {
    // Where the secant through the two values crosses zero: on the curve
    // within a small part of the edge where F is smooth.
    const double secant = fa / (fa - fb);
    const DomainPoint crossing{a[0] + secant * (b[0] - a[0]), a[1] + secant * (b[1] - a[1])};
    if (WalkedNear(crossing, kCrossingWalkedReach)) {
        // A pole beside a traced curve looks traced too. Across a pole F
        // at the secant's zero is at least as large as at the nearer end,
        // and larger than at both where the pole lies near the middle;
        // across a zero it is far smaller.
        const double between = ValueAt(crossing);
        return std::isfinite(between) && std::fabs(between) > std::max(std::fabs(fa), std::fabs(fb));
    }
    DomainPoint seed;
    switch (NarrowBracket(a, b, fa, fb, seed)) {
    case TBracketEnd::Curve:
        break;
    case TBracketEnd::Pole:
        // The edges of the lattice rows beside it cross the same pole: they
        // need not search it again.
        CoverCells(seed, true);
        return true;
    case TBracketEnd::Undecided:
        return false;
    }
    // The lattice's outer edges run along the border, where no walk starts.
    double margin;
    if (!InTileAt(margin, seed) || !(margin > kClipMargin)) return false;
    if (!Definedness.IsDefinedAt(Frame.ToDomain(seed))) {
        // The zero of a fallback value: its neighbours need not look again.
        CoverCells(seed, true);
        return false;
    }

    const std::int32_t ix = CellIndex((seed[0] - DomainMin[0]) / CellSize[0]);
    const std::int32_t iy = CellIndex((seed[1] - DomainMin[1]) / CellSize[1]);
    if (ix < 0 || ix >= GridCells || iy < 0 || iy >= GridCells || WalkedNear(seed, seedReach)) return false;
    FollowFromSeed(seed, ix, iy);
    return false;
}

}  // namespace vantorel
