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
    const long double count = std::floor(width / *range.Step);
    if (kRangeColumns / (width / *range.Step) < kClosestTicks) return ticks;
    for (long double n = 0; n <= count; ++n)
        ticks.push_back(MeterColumn(static_cast<double>(range.Min + n * *range.Step), range));
    return ticks;
}

std::int32_t StepMeterColumn(std::int32_t column, std::int32_t steps) {
    return std::clamp(column + steps, static_cast<std::int32_t>(kFirstColumn), static_cast<std::int32_t>(kLastColumn));
}

}  // namespace vantorel
