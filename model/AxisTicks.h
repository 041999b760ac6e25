#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantorel {

// The ticks of one axis: the values Mantissa x 10^Exponent x i for First <= i
// <= Last, with Mantissa 1, 2 or 5. None when Last < First.
struct TAxisTicks {
    std::int32_t Mantissa = 1;
    std::int32_t Exponent = 0;
    std::int64_t First = 0;
    std::int64_t Last = -1;

    double Step() const;
    // The double nearest to tick i's decimal value.
    double Value(std::int64_t i) const;
};

// The ticks from min to max on an axis of pixelsPerUnit panel pixels per
// unit, their step the one of 1, 2 or 5 x 10^k that sets them nearest to 85
// pixels apart (the middle of 60 and 120 on a log scale), so that they stand
// 53 to 135 pixels apart. None when the axis lies so far from 0 for its size
// that neighbouring ticks could not be told apart.
TAxisTicks TicksBetween(double min, double max, double pixelsPerUnit);

// The ticks from min to max at the next step of 1, 2 or 5 x 10^k above
// ticks' step: fewer, for labels that would crowd.
TAxisTicks CoarserTicks(const TAxisTicks& ticks, double min, double max);

// The texts of ticks First to Last, each its exact decimal value, shortest
// (0.3, 250, 0 for tick 0): all of them in exponent form (1e-06, 2.5e+08)
// when fixed form would make the widest longer than 8 characters and
// exponent form is shorter.
std::vector<std::string> TickLabels(const TAxisTicks& ticks);

}  // namespace vantorel
