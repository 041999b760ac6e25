#pragma once

#include <cstdint>
#include <vector>

namespace vantorel {

// When each of `count` frames of frameSeconds each ends, counted in ticks
// (ticksPerSecond) from the start: each end is rounded on its own, so that
// the frames' lengths in whole ticks add up to the motion's length however
// coarse the ticks are. A frame lasts at least one tick.
std::vector<std::int32_t> FrameEnds(std::int32_t count, double frameSeconds, std::int32_t ticksPerSecond);

}  // namespace vantorel
