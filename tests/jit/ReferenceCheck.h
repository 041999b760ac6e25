#pragma once

#include <algorithm>
#include <cmath>

namespace vantorel::testing {

// Whether generated code's double agrees with the reference within `units`
// of 2^-53 times the reference's error scale. Below 1e-300 the cells, which
// are doubles, may have lost a long double's tiny value to underflow.
inline bool AgreesWithReference(double got, long double expected, long double errorScale,
                                long double units) {
    constexpr long double kUnderflow = 1e-300L;
    return std::fabs(got - expected) <= std::max(units * 0x1p-53L * errorScale, kUnderflow);
}

}  // namespace vantorel::testing
