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

// The columns of a range's stops, the meter's ticks: the step's multiples
// from its minimum, and its maximum; none without a step or where ticks
// would lie closer than a few columns apart.
std::vector<std::int32_t> RangeTicks(const TParameterRange& range);

// The column `steps` columns to the right of column (to the left when
// negative), held to 1..195 as a drag is.
std::int32_t StepMeterColumn(std::int32_t column, std::int32_t steps);

// The column a drag to pointer column x sets: x on the meter, and its end
// column when the pointer is past that end.
std::int32_t DragColumn(std::int32_t x);

// Where a meter's cursor stands and the value it sets.
struct TMeterStop {
    std::int32_t Column = 0;
    double Value = 0.0;

    friend bool operator==(const TMeterStop&, const TMeterStop&) = default;
};

// PageUp (pages 1) or PageDown (-1) from the cursor at column with value:
// a tenth of the range's values, at least one step and held to the range;
// without a range, a tenth of the meter's columns.
TMeterStop PagedMeterStop(std::int32_t column, double value, const std::optional<TParameterRange>& range,
                          std::int32_t pages);

// Home (first) and End (last): the meter's first or last column, the
// range's minimum or maximum.
TMeterStop MeterEndStop(const std::optional<TParameterRange>& range, bool last);

}  // namespace vantorel
