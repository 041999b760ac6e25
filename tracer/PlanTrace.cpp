#include <algorithm>
#include <cmath>

#include "tracer/FVantorelLine.h"

namespace vantorel {
namespace {

// The first Newton step of a correction may be at most this part of the seed
// cell diagonal (times the shrink factor).
constexpr double kFirstStepFraction = 0.3;

}  // namespace

void TVantorelLine::PlanTrace(TEvaluatorBytes_64& evaluator, InRangeMethod inRange, double h,
                              const DomainPoint& domainMin, const DomainPoint& domainMax, std::int32_t seedCells,
                              std::int32_t gridCells) {
    Evaluator = &evaluator;
    ValueOf = evaluator.ValueCode;
    InRange = inRange;

    Frame.Fit(domainMin, domainMax);
    DomainMin = {-kFrameHalfSide, -kFrameHalfSide};
    DomainMax = {kFrameHalfSide, kFrameHalfSide};
    SeedCells = std::min(seedCells, kMaxSeedCells);
    GridCells = std::min(gridCells, kMaxGridCells);
    // The step keeps its share of the diagonal: the window's step is the
    // same part of a pixel in the frame as in the panel.
    StepLength = h * (std::hypot(DomainMax[0] - DomainMin[0], DomainMax[1] - DomainMin[1]) /
                      std::hypot(domainMax[0] - domainMin[0], domainMax[1] - domainMin[1]));

    for (int k = 0; k < 2; ++k) {
        HalfWidth[k] = (DomainMax[k] - DomainMin[k]) * 0.5;
        SeedStep[k] = 2 * HalfWidth[k] / SeedCells;
        CellSize[k] = 2 * HalfWidth[k] / GridCells;
        // Accumulated, not multiplied: the seed lines are sums of steps.
        SeedLine[k][0] = DomainMin[k];
        for (std::int32_t j = 1; j <= SeedCells; ++j) SeedLine[k][j] = SeedLine[k][j - 1] + SeedStep[k];
    }

    FirstStepLength = kFirstStepFraction * std::hypot(SeedStep[0], SeedStep[1]);

    Definedness.Load(evaluator);
    Intervals.Load(evaluator);
    LastExpansion.Known = false;
}

}  // namespace vantorel
