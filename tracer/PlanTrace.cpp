#include <algorithm>
#include <cfloat>
#include <cmath>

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

    // Mean abs(F) without the largest sample, which a pole would dominate.
    // N starts at 101, one more than the samples.
    double sampleSum = 0.0;
    double largest = 0.0;
    int n = kScaleSamples * kScaleSamples + 1;
    for (int i = 1; i <= kScaleSamples; ++i) {
        for (int j = 1; j <= kScaleSamples; ++j) {
            const DomainPoint sample{DomainMin[0] + (2 * i - 1) * HalfWidth[0] / kScaleSamples,
                                     DomainMin[1] + (2 * j - 1) * HalfWidth[1] / kScaleSamples};
            double value;
            try {
                value = ValueAt(sample);
            } catch (const Error&) {
                --n;
                continue;
            }
            // A value that overflowed, or the fallback of an undefined
            // point, says nothing of the scale (and would make the tolerance
            // infinite or not a number): left out like a sample that fails.
            const double a = std::fabs(value);
            if (!std::isfinite(a) || value == UndefinedValue) {
                --n;
                continue;
            }
            if (a > largest) largest = a;
            sampleSum += a;
        }
    }
    // F is scaled by its typical size; one that is zero wherever it was
    // sampled has none and stays as it is.
    const double typical = (sampleSum - largest) / n;
    Frame.ScaleValues(typical > 0 ? typical : largest > 0 ? largest : 1.0);
    // In the frame, from a small start that keeps it above zero.
    const double mean = (1e-15 + (sampleSum - largest) * Frame.ValueScale) / n;

    // Below a double's rounding of F's typical size, or what F changes by
    // from one double coordinate to the next (far from 0 the doubles are
    // coarse in the frame), no point can be told to be closer to the curve:
    // a lower tolerance only makes steps that land on the curve fail.
    double coordinateStep = 0.0;
    for (int k = 0; k < 2; ++k)
        coordinateStep = std::max(coordinateStep, DoubleSpacingAt(domainMin[k], domainMax[k]) / Frame.Unit[k]);
    ToleranceFloor = mean * std::max(DBL_EPSILON, coordinateStep);
    ToleranceCeiling = std::max(kToleranceCeiling, 10 * ToleranceFloor);
    // From the start no looser than after a correction: a zero of higher
    // order (F^4) is within a loose tolerance far from its curve.
    StartTolerance = std::min(std::max(ToleranceFloor, mean * 1e-6), ToleranceCeiling);
    Tolerance = StartTolerance;
}

}  // namespace vantorel
