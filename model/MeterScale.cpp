#include "model/MeterScale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorel {
namespace {

constexpr long double kMiddleColumn = 98.0L;
constexpr long double kColumnsPerRadian = 198.0L / std::numbers::pi_v<long double>;
constexpr long double kFirstColumn = 1.0L;
constexpr long double kLastColumn = 195.0L;
constexpr long double kRangeColumns = kLastColumn - kFirstColumn;
// Ticks closer than this would make the guide line a comb.
constexpr std::int32_t kClosestTicks = 4;
// PageUp and PageDown go a tenth of the meter.
constexpr long double kPagesPerMeter = 10.0L;

std::int32_t HeldColumn(long double column) {
    // Written so that a value that is not a number pins the cursor at the left end.
    if (!(column >= kFirstColumn)) return static_cast<std::int32_t>(kFirstColumn);
    if (column > kLastColumn) return static_cast<std::int32_t>(kLastColumn);
    return static_cast<std::int32_t>(column);
}

}  // namespace

std::int32_t MeterColumn(double value) {
    // nearbyint rounds halves to even in the default rounding mode.
    return HeldColumn(std::nearbyint(kMiddleColumn + kColumnsPerRadian * std::atan(static_cast<long double>(value))));
}

std::int32_t MeterColumn(double value, const std::optional<TParameterRange>& range) {
    if (!range) return MeterColumn(value);
    const long double share = (static_cast<long double>(value) - range->Min) / (static_cast<long double>(range->Max) - range->Min);
    return HeldColumn(std::nearbyint(kFirstColumn + share * kRangeColumns));
}

double ColumnValue(std::int32_t column) {
    return static_cast<double>(std::tan((static_cast<long double>(column) - kMiddleColumn) / kColumnsPerRadian));
}

double ColumnValue(std::int32_t column, const std::optional<TParameterRange>& range) {
    if (!range) return ColumnValue(column);
    return range->ValueAt(static_cast<double>((static_cast<long double>(column) - kFirstColumn) / kRangeColumns));
}

std::vector<std::int32_t> RangeTicks(const TParameterRange& range) {
    std::vector<std::int32_t> ticks;
    if (!range.Step) return ticks;
    const long double width = static_cast<long double>(range.Max) - range.Min;
    if (kRangeColumns / (width / *range.Step) < kClosestTicks) return ticks;
    for (long double n = 0; n <= range.LastWholeSteps(); ++n)
        ticks.push_back(MeterColumn(static_cast<double>(range.Min + n * *range.Step), range));
    // The maximum is the last stop, whether or not the step divides the range.
    if (ticks.back() != static_cast<std::int32_t>(kLastColumn)) ticks.push_back(static_cast<std::int32_t>(kLastColumn));
    return ticks;
}

std::int32_t StepMeterColumn(std::int32_t column, std::int32_t steps) {
    return DragColumn(column + steps);
}

std::int32_t DragColumn(std::int32_t x) {
    return std::clamp(x, static_cast<std::int32_t>(kFirstColumn), static_cast<std::int32_t>(kLastColumn));
}

TMeterStop PagedMeterStop(std::int32_t column, double value, const std::optional<TParameterRange>& range,
                          std::int32_t pages) {
    if (!range) {
        const std::int32_t paged = HeldColumn(std::nearbyint(column + pages * kRangeColumns / kPagesPerMeter));
        return {paged, ColumnValue(paged)};
    }
    const double width = range->Max - range->Min;
    // A page is at least one step, so that every press moves.
    const double tenth = width / static_cast<double>(kPagesPerMeter);
    const double page = range->Step ? std::max(tenth, *range->Step) : tenth;
    const double from = std::isnan(value) ? range->Min : std::clamp(value, range->Min, range->Max);
    const double paged = range->ValueAt((from + pages * page - range->Min) / width);
    return {MeterColumn(paged, range), paged};
}

TMeterStop MeterEndStop(const std::optional<TParameterRange>& range, bool last) {
    const auto column = static_cast<std::int32_t>(last ? kLastColumn : kFirstColumn);
    return {column, ColumnValue(column, range)};
}

}  // namespace vantorel
