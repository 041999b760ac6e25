#include "model/PixelCoverage.h"

#include <algorithm>
#include <cmath>

namespace vantorel {

double CoverageBelowLine(double nx, double ny, double distance) {
    // The square is symmetric in both axes, so only the sizes of the normal's
    // components count; a >= b.
    const double a = std::max(std::fabs(nx), std::fabs(ny));
    const double b = std::min(std::fabs(nx), std::fabs(ny));
    // n . p over the square runs from -reach to reach; between -flat and flat
    // the line cuts two opposite sides and the share grows linearly, beyond
    // it the line cuts off a corner triangle.
    const double reach = 0.5 * (a + b);
    const double flat = 0.5 * (a - b);
    if (!(distance > -reach)) return 0.0;
    if (distance >= reach) return 1.0;
    double share;
    if (distance < -flat) {
        const double leg = distance + reach;
        share = leg * leg / (2.0 * a * b);
    } else if (distance <= flat) {
        share = (distance + 0.5 * a) / a;
    } else {
        const double leg = reach - distance;
        share = 1.0 - leg * leg / (2.0 * a * b);
    }
    return std::clamp(share, 0.0, 1.0);
}

}  // namespace vantorel
