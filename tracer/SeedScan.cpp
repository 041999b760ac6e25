#include "tracer/SeedScan.h"

#include <algorithm>
#include <cmath>

namespace vantorel {
namespace {

// A seed cell is taken to hold no zero when its samples' smallest abs(F) is
// more than this many times the largest change between neighbouring samples:
// from the samples to the cell's corners, half a sample spacing on both axes,
// a linear F changes by at most that much.
constexpr double kClearance = 1.0;

}  // namespace

void TSeedScan::Scan(const TTraceTile& tile) {
    for (std::int32_t i = tile.First[0]; i < tile.End[0]; ++i) {
        for (std::int32_t j = tile.First[1]; j < tile.End[1]; ++j) {
            if (Budget.Cancelled()) return;
            DomainPoint seed;
            // A correction may end beyond the tile: that seed is the
            // neighbouring tile's to follow.
            if (!FindSeedInCell(i, j, seed) || !Walker.InTile(seed)) continue;
            const std::int32_t ix = CellIndex((seed[0] - Plan.DomainMin[0]) / Plan.CellSize[0]);
            const std::int32_t iy = CellIndex((seed[1] - Plan.DomainMin[1]) / Plan.CellSize[1]);
            // A seed in a traced cell, or within a cell of a walk's path,
            // belongs to a curve already followed: walking it again would
            // only draw a stub over it. One on the upper edge of the domain
            // has no cell.
            if (ix >= 0 && ix < Plan.GridCells[0] && iy >= 0 && iy < Plan.GridCells[1] && !Grids.IsVisited(ix, iy) &&
                !Grids.WalkedNear(seed, kSeedWalkedReach))
                Walker.FollowFromSeed(seed, ix, iy);
        }
    }
}

bool TSeedScan::FindSeedInCell(std::int32_t i, std::int32_t j, DomainPoint& seed) {
    double best = 1e30;
    double bestValue = 0.0;
    DomainPoint bestSample{};
    bool found = false;
    int k = 0;
    for (const double fractionX : SampleFraction) {
        // Three values of a formula that costs much a call take long.
        if (Budget.Cancelled()) return false;
        for (const double fractionY : SampleFraction) {
            const DomainPoint sample{Plan.SeedLine[0][i] + Plan.SeedStep[0] * fractionX,
                                     Plan.SeedLine[1][j] + Plan.SeedStep[1] * fractionY};
            const double value = Formula.ValueAt(sample);
            // Kept for the completion pass, which judges the cell by them.
            SamplesOf(i, j)[k++] = value;
            const double a = std::fabs(value);
            // Strictly smaller: ties keep the earlier sample, and
            // not-a-number never qualifies.
            if (a < best) {
                best = a;
                bestSample = sample;
                bestValue = value;
                found = true;
            }
        }
    }
    if (!found) return false;
    seed = bestSample;
    return Corrector.CorrectFrom(bestSample, bestValue, bestSample, CorrectionMode::Gradient, seed);
}

bool TSeedScan::CellClearOfZeros(std::int32_t i, std::int32_t j) const {
    // The samples are in rows of three: k = 3a + b for the a-th position
    // along x and the b-th along y.
    const std::array<double, kSeedSamples>& value = SamplesOf(i, j);
    double smallest = INFINITY;
    double change = 0.0;
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            const double v = value[3 * a + b];
            if (!std::isfinite(v)) return false;
            smallest = std::min(smallest, std::fabs(v));
            if (b < 2) change = std::max(change, std::fabs(value[3 * a + b + 1] - v));
            if (a < 2) change = std::max(change, std::fabs(value[3 * (a + 1) + b] - v));
        }
    }
    return smallest > kClearance * change;
}

}  // namespace vantorel
