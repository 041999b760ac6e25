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
    if (!Step) return share >= 1 ? Max : Min + share * width;
    const double steps = std::min(std::nearbyint(share * width / *Step), std::floor(width / *Step));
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
    range.Texts = texts;
    return range;
}

}  // namespace vantorel
