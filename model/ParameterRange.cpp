#include "model/ParameterRange.h"

#include <cmath>

#include "common/Error.h"
#include "model/FieldValue.h"

namespace vantorel {
namespace {

double ValueOf(const std::string& text, const char* name) {
    try {
        return FieldValue(text);
    } catch (const Error& error) {
        throw Error(std::string(name) + ": " + error.what());
    }
}

// A meter's 195 columns must be distinct values: the range must span far
// more than the doubles' spacing where it lies.
constexpr double kNarrowestShare = 1e-12;

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

TParameterRange ReadRange(const TRangeTexts& texts) {
    TParameterRange range;
    range.Min = ValueOf(texts.Min, "Minimum");
    range.Max = ValueOf(texts.Max, "Maximum");
    if (!IsBlank(texts.Step)) range.Step = ValueOf(texts.Step, "Step");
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
