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

}  // namespace

double TParameterRange::ValueAt(double share) const {
    if (share <= 0) return Min;
    const double width = Max - Min;
    // Rounding may carry a value a hair past either end.
    if (!Step) return share >= 1 ? Max : std::clamp(Min + share * width, Min, Max);
    double steps = std::min(std::nearbyint(share * width / *Step), std::floor(width / *Step));
    // The last step counted may still land past the maximum once rounded
    // (1 + 90909090 x 1.1 > 1e8); a step is far above the rounding there, so
    // the one before it is inside.
    while (steps > 0 && Min + steps * *Step > Max) --steps;
    return Min + steps * *Step;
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
