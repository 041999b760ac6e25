#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/ParameterAddress.h"

namespace vantorel {

// The typed texts of a parameter's range, each a constant formula as in
// every field; no step is an empty text.
struct TRangeTexts {
    std::string Min;
    std::string Max;
    std::string Step;

    friend bool operator==(const TRangeTexts&, const TRangeTexts&) = default;
};

// The values a parameter's meter spans, linearly from Min at its first
// column to Max at its last, in steps of Step when there is one; kept with
// the texts they were typed as, which are shown and saved again.
struct TParameterRange {
    double Min = 0.0;
    double Max = 0.0;
    std::optional<double> Step;
    TRangeTexts Texts;

    // The value at `share` of the way from Min (0) to Max (1), exactly
    // either end and never outside them; with a step, the nearest of the
    // stops: the step's multiples from Min below Max, and Max itself, the
    // last stop also when the step does not divide the range.
    double ValueAt(double share) const;
    // With a step: how many whole steps from Min lie below Max, the stops
    // before the last.
    double LastWholeSteps() const;

    friend bool operator==(const TParameterRange&, const TParameterRange&) = default;
};

// The ranges of the sixteen parameters by list position; none for a
// parameter whose meter has its own scale.
using TParameterRanges = std::array<std::optional<TParameterRange>, kParameterCount>;

// What a typed range is refused with.
inline constexpr const char* kRangeMinNotBelowMax = "The minimum of a range must be less than its maximum";
inline constexpr const char* kRangeStepNotPositive = "The step of a range must be more than 0";
inline constexpr const char* kRangeStepTooLarge = "The step of a range must not be larger than the range";
inline constexpr const char* kRangeStepTooSmall = "The step of a range is too small for its steps to be counted";
inline constexpr const char* kRangeTooNarrow = "The range is too narrow to be told apart on a meter";
inline constexpr const char* kRangeTooWide = "The range is too wide to be drawn on a meter";

// The range the texts mean. Throws Error naming the text at fault ("Minimum:
// The value is not defined") when one has no value (FieldValue) or the
// range is empty, too narrow or too wide for a meter's columns, or its step
// not above 0, larger than the range or too small to count its steps (below
// a millionth of a millionth of the ends' size).
TParameterRange ReadRange(const TRangeTexts& texts);

}  // namespace vantorel
