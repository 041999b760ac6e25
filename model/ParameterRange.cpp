#include "model/ParameterRange.h"

#include <algorithm>
#include <cmath>

#include "common/Error.h"
#include "model/FieldValue.h"
#include "model/FormulaPieces.h"

namespace vantorel {
namespace {

// A meter's 195 columns must be distinct values: the range must span far
// more than the doubles' spacing where it lies.
constexpr double kNarrowestShare = 1e-12;
// The share of a step by which the last whole step may miss the maximum and
// still be taken for it.
constexpr double kStepSlack = 1e-9;

}  // namespace

double TParameterRange::ValueAt(double share) const {
    if (share <= 0) return Min;
    if (share >= 1) return Max;
    const double width = Max - Min;
    const double along = share * width;
    // Rounding may carry a value a hair past either end.
    if (!Step) return std::clamp(Min + along, Min, Max);
    const double lastSteps = LastWholeSteps();
    // Past the last whole step the maximum is the next stop, when it is
    // the nearer one.
    if (along > lastSteps * *Step && width - along < along - lastSteps * *Step) return Max;
    return Min + std::min(std::nearbyint(along / *Step), lastSteps) * *Step;
}

double TParameterRange::LastWholeSteps() const {
    const double width = Max - Min;
    double steps = std::floor(width / *Step);
    // A step that divides the range but for rounding ends at the maximum,
    // which is then a stop of its own.
    if (width - steps * *Step <= *Step * kStepSlack) --steps;
    // The last step counted may still land on or past the maximum once
    // rounded (1 + 90909090 x 1.1 > 1e8); a step is far above the rounding
    // there, so the one before it is inside.
    while (steps > 0 && Min + steps * *Step >= Max) --steps;
    return steps;
}

TParameterRange ReadRange(const TRangeTexts& texts) {
    TParameterRange range;
    range.Min = NamedFieldValue(texts.Min, "Minimum");
    range.Max = NamedFieldValue(texts.Max, "Maximum");
    if (!TrimControls(texts.Step).empty()) range.Step = NamedFieldValue(texts.Step, "Step");
    if (!(range.Min < range.Max)) throw Error(kRangeMinNotBelowMax);
    // The meter's columns must be distinct values, and so must the ends.
    if (!std::isfinite(range.Max - range.Min)) throw Error(kRangeTooWide);
    if (range.Max - range.Min <= std::abs(range.Max + range.Min) * kNarrowestShare) throw Error(kRangeTooNarrow);
    if (range.Step && !(*range.Step > 0)) throw Error(kRangeStepNotPositive);
    if (range.Step && *range.Step > range.Max - range.Min) throw Error(kRangeStepTooLarge);
    // Steps finer than this cannot be counted across the range, nor told
    // apart from the doubles' spacing at its ends.
    if (range.Step && *range.Step < (std::abs(range.Min) + std::abs(range.Max)) * kNarrowestShare)
        throw Error(kRangeStepTooSmall);
    range.Texts = texts;
    return range;
}

}  // namespace vantorel
