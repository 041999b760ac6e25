#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace vantorel {

// Random doubles for fuzzed cases, from a fixed seed: shares in [0, 1), and
// numbers of either sign whose magnitudes are spread evenly over the
// decades from 10^lowestExponent to 10^308, subnormals too when it is below
// -308.
class TRandomNumbers {
public:
    TRandomNumbers(std::uint64_t seed, double lowestExponent) : Engine(seed), Exponent(lowestExponent, 308) {}

    double Share() { return Unit(Engine); }

    double Number() {
        const double magnitude = std::pow(10.0, Exponent(Engine));
        return Share() < 0.5 ? -magnitude : magnitude;
    }

    std::mt19937_64 Engine;

private:
    std::uniform_real_distribution<double> Exponent;
    std::uniform_real_distribution<double> Unit{0, 1};
};

}  // namespace vantorel
