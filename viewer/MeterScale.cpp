#include "viewer/MeterScale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantorel {
namespace {

constexpr long double kMiddleColumn = 98.0L;
constexpr long double kColumnsPerRadian = 198.0L / std::numbers::pi_v<long double>;
constexpr long double kFirstColumn = 1.0L;
constexpr long double kLastColumn = 195.0L;

}  // namespace

std::int32_t MeterColumn(double value) {
    // nearbyint rounds halves to even in the default rounding mode.
    const long double column = std::nearbyint(kMiddleColumn + kColumnsPerRadian * std::atan(static_cast<long double>(value)));
    // Written so that a value that is not a number pins the cursor at the left end.
    if (!(column >= kFirstColumn)) return static_cast<std::int32_t>(kFirstColumn);
    if (column > kLastColumn) return static_cast<std::int32_t>(kLastColumn);
    return static_cast<std::int32_t>(column);
}

double ColumnValue(std::int32_t column) {
    return static_cast<double>(std::tan((static_cast<long double>(column) - kMiddleColumn) / kColumnsPerRadian));
}

std::int32_t StepMeterColumn(std::int32_t column, std::int32_t steps) {
    return std::clamp(column + steps, static_cast<std::int32_t>(kFirstColumn), static_cast<std::int32_t>(kLastColumn));
}

}  // namespace vantorel
