#include <cmath>

#include "tracer/FVantorelLine.h"

namespace vantorel {

void TVantorelLine::ScanSeeds() {
    for (std::int32_t i = Tile.First[0]; i < Tile.End[0]; ++i) {
        for (std::int32_t j = Tile.First[1]; j < Tile.End[1]; ++j) {
            if (Cancelled()) return;
            DomainPoint seed;
            // A correction may end beyond the tile: that seed is the
            // neighbouring tile's to follow.
            if (!FindSeedInCell(i, j, seed) || !InTile(seed)) continue;
            const std::int32_t ix = CellIndex((seed[0] - DomainMin[0]) / CellSize[0]);
            const std::int32_t iy = CellIndex((seed[1] - DomainMin[1]) / CellSize[1]);
            // A seed in a traced cell, or within a cell of a walk's path,
            // belongs to a curve already followed: walking it again would
            // only draw a stub over it. One on the upper edge of the domain
            // has no cell.
            if (ix >= 0 && ix < GridCells && iy >= 0 && iy < GridCells && Visited[ix][iy] == 0 &&
                !WalkedNear(seed, kSeedWalkedReach))
                FollowFromSeed(seed, ix, iy);
        }
    }
}

bool TVantorelLine::FindSeedInCell(std::int32_t i, std::int32_t j, DomainPoint& seed) {
    double best = 1e30;
    double bestValue = 0.0;
    DomainPoint bestSample{};
    bool found = false;
    int k = 0;
    for (const double fractionX : SampleFraction) {
        for (const double fractionY : SampleFraction) {
            const DomainPoint sample{SeedLine[0][i] + SeedStep[0] * fractionX,
                                     SeedLine[1][j] + SeedStep[1] * fractionY};
            const double value = ValueAt(sample);
            // Kept for the completion pass, which judges the cell by them.
            SeedSamples[i][j][k++] = value;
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
    return CorrectFrom(bestSample, bestValue, bestSample, CorrectionMode::Gradient, seed);
}

}  // namespace vantorel
