#include "export/StillTimes.h"

#include <algorithm>
#include <cmath>

namespace vantorel {

std::vector<std::int32_t> StillEnds(std::int32_t count, double stillSeconds, std::int32_t ticksPerSecond) {
    std::vector<std::int32_t> ends;
    std::int32_t last = 0;
    for (std::int32_t n = 1; n <= count; ++n) {
        const auto end = static_cast<std::int32_t>(std::lround(stillSeconds * n * ticksPerSecond));
        last = std::max(end, last + 1);
        ends.push_back(last);
    }
    return ends;
}

}  // namespace vantorel
