#pragma once

#include <cstdint>
#include <vector>

namespace vantorel {

// When each of `count` stills of stillSeconds each ends, counted in ticks
// (ticksPerSecond) from the start: each end is rounded on its own, so that
// the stills' lengths in whole ticks add up to the motion's length however
// coarse the ticks are. A still lasts at least one tick.
std::vector<std::int32_t> StillEnds(std::int32_t count, double stillSeconds, std::int32_t ticksPerSecond);

}  // namespace vantorel
