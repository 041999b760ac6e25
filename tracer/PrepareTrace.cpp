#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/Error.h"
#include "tracer/FVantorelLine.h"

namespace vantorel {
namespace {

// The scale estimate samples the centres of a 10 x 10 subdivision.
constexpr int kScaleSamples = 10;

// The first Newton step of a correction may be at most this part of the seed
// cell diagonal (times the shrink factor).
constexpr double kFirstStepFraction = 0.3;

}  // namespace

void TVantorelLine::PrepareTrace(TEvaluatorBytes_64& evaluator, InRangeMethod inRange,
                                 RecordNodeMethod recordNode, double h, const DomainPoint& domainMin,
                                 const DomainPoint& domainMax, std::int32_t seedCells,
                                 std::int32_t gridCells) {
    Evaluator = &evaluator;
    ValueOf = evaluator.ValueCode;
    GradientOf = GradientMethod::Bind<&TEvaluatorBytes_64::EvalGradient>(evaluator);
    InRange = inRange;
    RecordNode = recordNode;

    DomainMin = domainMin;
    DomainMax = domainMax;
    SeedCells = std::min(seedCells, kMaxSeedCells);
    GridCells = std::min(gridCells, kMaxGridCells);
    StepLength = h;

    for (int k = 0; k < 2; ++k) {
        HalfWidth[k] = (DomainMax[k] - DomainMin[k]) * 0.5;
        SeedStep[k] = 2 * HalfWidth[k] / SeedCells;
        CellSize[k] = 2 * HalfWidth[k] / GridCells;
        // Accumulated, not multiplied: the seed lines are sums of steps.
        SeedLine[k][0] = DomainMin[k];
        for (std::int32_t j = 1; j <= SeedCells; ++j) SeedLine[k][j] = SeedLine[k][j - 1] + SeedStep[k];
    }

    FirstStepLength = kFirstStepFraction * std::hypot(SeedStep[0], SeedStep[1]);

    for (std::int32_t i = 0; i <= GridCells; ++i) {
        std::memset(Visited[i].data(), 0, GridCells + 1);
        std::memset(Covered[i].data(), 0, GridCells + 1);
    }
    WalkSegments.clear();
    Definedness.Load(evaluator);
    StepsLeft = kMaxStepsPerTrace;
    BranchBroken = false;

    // Mean abs(F) without the largest sample, which a pole would dominate.
    // N starts at 101, one more than the samples.
    double sum = 1e-15;
    double largest = 0.0;
    int n = kScaleSamples * kScaleSamples + 1;
    for (int i = 1; i <= kScaleSamples; ++i) {
        for (int j = 1; j <= kScaleSamples; ++j) {
            const DomainPoint sample{DomainMin[0] + (2 * i - 1) * HalfWidth[0] / kScaleSamples,
                                     DomainMin[1] + (2 * j - 1) * HalfWidth[1] / kScaleSamples};
            double a;
            try {
                a = std::fabs(ValueAt(sample));
            } catch (const Error&) {
                --n;
                continue;
            }
            // A value that overflowed says nothing of the scale and would
            // make the tolerance infinite or not a number: left out like a
            // sample that fails.
            if (!std::isfinite(a)) {
                --n;
                continue;
            }
            if (a > largest) largest = a;
            sum += a;
        }
    }
    const double mean = (sum - largest) / n;

    ToleranceFloor = mean * 1e-32;
    Tolerance = std::min(std::max(ToleranceFloor, mean * 1e-6), 1e-10);
}

}  // namespace vantorel
