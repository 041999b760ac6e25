#include "HandWrittenGradient.h"

#include <cmath>

namespace vantorel::bench {
namespace {

// x^2 - y^2 - s x + r y
double Second(const double* point, double* gradient) {
    const double x = point[0], y = point[1];
    gradient[0] = 2 * x - S;
    gradient[1] = -2 * y + R;
    return x * x - y * y - S * x + R * y;
}

// r cos(x + y) - sin(2 t x)
double Third(const double* point, double* gradient) {
    const double x = point[0], y = point[1];
    const double sum = x + y, twice = 2 * T * x;
    const double sinSum = std::sin(sum), cosTwice = std::cos(twice);
    gradient[0] = -R * sinSum - 2 * T * cosTwice;
    gradient[1] = -R * sinSum;
    return R * std::cos(sum) - std::sin(twice);
}

}  // namespace

const std::array<ValueAndGradient, 4> kHandWrittenGradients = {nullptr, Second, Third, nullptr};

}  // namespace vantorel::bench
