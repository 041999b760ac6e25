#include <algorithm>
#include <cmath>

#include "tracer/FVantorelLine.h"
#include "tracer/TracePlan.h"

namespace vantorel {
namespace {

// The first Newton step of a correction may be at most this part of the seed
// cell diagonal (times the shrink factor).
constexpr double kFirstStepFraction = 0.3;

}  // namespace

TTracePlan PlanTrace(InRangeMethod inRange, double h, const DomainPoint& domainMin, const DomainPoint& domainMax,
                     std::array<std::int32_t, 2> seedCells, std::array<std::int32_t, 2> gridCells) {
    TTracePlan plan;
    plan.InRange = inRange;
    for (int k = 0; k < 2; ++k) {
        plan.SeedCells[k] = std::clamp(seedCells[k], 1, kMaxSeedCells);
        plan.GridCells[k] = std::clamp(gridCells[k], 1, kMaxGridCells);
    }
    // The longer axis spans -2..2 and the other its share of that, so that a
    // grid cell, a pixel of the panel, is square in the frame: every share
    // of a pixel means the same length along both axes.
    const double longer = std::max(plan.GridCells[0], plan.GridCells[1]);
    DomainPoint halfSide{};
    for (int k = 0; k < 2; ++k) halfSide[k] = kFrameHalfSide * plan.GridCells[k] / longer;
    plan.Frame.Fit(domainMin, domainMax, halfSide);
    plan.DomainMin = {-halfSide[0], -halfSide[1]};
    plan.DomainMax = halfSide;
    // The step keeps its share of the diagonal: the window's step is the
    // same part of a pixel in the frame as in the panel.
    plan.StepLength = h * (std::hypot(plan.DomainMax[0] - plan.DomainMin[0], plan.DomainMax[1] - plan.DomainMin[1]) /
                           std::hypot(domainMax[0] - domainMin[0], domainMax[1] - domainMin[1]));

    for (int k = 0; k < 2; ++k) {
        plan.HalfWidth[k] = (plan.DomainMax[k] - plan.DomainMin[k]) * 0.5;
        plan.SeedStep[k] = 2 * plan.HalfWidth[k] / plan.SeedCells[k];
        plan.CellSize[k] = 2 * plan.HalfWidth[k] / plan.GridCells[k];
        // Accumulated, not multiplied: the seed lines are sums of steps.
        plan.SeedLine[k].resize(static_cast<std::size_t>(plan.SeedCells[k]) + 1);
        plan.SeedLine[k][0] = plan.DomainMin[k];
        for (std::int32_t j = 1; j <= plan.SeedCells[k]; ++j)
            plan.SeedLine[k][j] = plan.SeedLine[k][j - 1] + plan.SeedStep[k];
    }

    plan.FirstStepLength = kFirstStepFraction * std::hypot(plan.SeedStep[0], plan.SeedStep[1]);
    return plan;
}

void TVantorelLine::PlanTrace(const TCurveFormula& formula, InRangeMethod inRange, double h,
                              const DomainPoint& domainMin, const DomainPoint& domainMax,
                              std::array<std::int32_t, 2> seedCells, std::array<std::int32_t, 2> gridCells) {
    TakePlan(vantorel::PlanTrace(inRange, h, domainMin, domainMax, seedCells, gridCells), formula);
}

}  // namespace vantorel
