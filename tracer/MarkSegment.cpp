#include <cmath>
#include <cstdlib>

#include "tracer/FVantorelLine.h"

namespace vantorel {

bool TVantorelLine::MarkSegment(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t e) {
    // The start cell is where the walk already is: marked, never a collision.
    Visited[a][b] = 1;
    bool collided = false;
    if (c == a && e == b) return collided;

    const auto visit = [&](std::int32_t i, std::int32_t j) {
        if (Visited[i][j] != 0)
            collided = true;
        else
            Visited[i][j] = 1;
    };
    // One cell per step along the longer axis; the other coordinate is
    // rounded half to even, as the process's rounding mode does.
    if (std::abs(c - a) >= std::abs(e - b)) {
        const std::int32_t s = c > a ? 1 : -1;
        const double slope = static_cast<double>(e - b) / (c - a);
        for (std::int32_t m = s;; m += s) {
            visit(a + m, static_cast<std::int32_t>(std::nearbyint(b + m * slope)));
            if (a + m == c) break;
        }
    } else {
        const std::int32_t s = e > b ? 1 : -1;
        const double slope = static_cast<double>(c - a) / (e - b);
        for (std::int32_t m = s;; m += s) {
            visit(static_cast<std::int32_t>(std::nearbyint(a + m * slope)), b + m);
            if (b + m == e) break;
        }
    }
    return collided;
}

}  // namespace vantorel
