#include "export/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace vantorel {

std::vector<std::int32_t> FrameEnds(std::int32_t count, double frameSeconds, std::int32_t ticksPerSecond) {
    std::vector<std::int32_t> ends;
    std::int32_t last = 0;
    for (std::int32_t n = 1; n <= count; ++n) {
        const auto end = static_cast<std::int32_t>(std::lround(frameSeconds * n * ticksPerSecond));
        last = std::max(end, last + 1);
        ends.push_back(last);
    }
    return ends;
}

}  // namespace vantorel
