#pragma once

#include <cstdint>

namespace vantorel {

// A meter is 196 pixels wide; its cursor stands at columns 1..195, at 98 for 0.
constexpr std::int32_t kMeterWidth = 196;
constexpr std::int32_t kMeterHeight = 16;

// The meter column of a parameter value: 98 + (198 / pi) arctan(value),
// rounded half to even in extended precision and held to 1..195, so that the
// columns cover about -31.5 to 31.5, finer near 0.
std::int32_t MeterColumn(double value);

}  // namespace vantorel
