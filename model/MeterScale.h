#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/ParameterRange.h"

namespace vantorel {

// A meter is 196 pixels wide; its cursor stands at columns 1..195, at 98 for 0.
constexpr std::int32_t kMeterWidth = 196;
constexpr std::int32_t kMeterHeight = 16;

// The meter column of a parameter value: 98 + (198 / pi) arctan(value),
// rounded half to even in extended precision and held to 1..195, so that the
// columns cover about -31.5 to 31.5, finer near 0.
std::int32_t MeterColumn(double value);

// The parameter value of a meter column, the inverse of MeterColumn:
// tan((column - 98) / (198 / pi)) in extended precision, so that a drag
// reaches about -31.5 at column 1 and 31.5 at column 195.
double ColumnValue(std::int32_t column);

// The same on a meter with a range: linear from the range's minimum at
// column 1 to its maximum at column 195, rounded half to even and held to
// 1..195; without a range, as above.
std::int32_t MeterColumn(double value, const std::optional<TParameterRange>& range);

// The inverse on a meter with a range: column 1 is the minimum and 195 the
// maximum, exactly; with a step, the value is the step's multiple from the
// minimum nearest the column's, never beyond the maximum. Without a range,
// as above.
double ColumnValue(std::int32_t column, const std::optional<TParameterRange>& range);

// The columns of a range's steps from its minimum, the meter's ticks; none
// without a step or where ticks would lie closer than a few columns apart.
std::vector<std::int32_t> RangeTicks(const TParameterRange& range);

// The column `steps` columns to the right of column (to the left when
// negative), held to 1..195 as a drag is.
std::int32_t StepMeterColumn(std::int32_t column, std::int32_t steps);

}  // namespace vantorel
