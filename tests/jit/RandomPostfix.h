#pragma once

#include <random>
#include <vector>

#include "common/ByteArray.h"

namespace vantorel::testing {

// Well-formed random postfix code over x, y, the seven parameter cells, a
// few number cells, 1 and pi, with every operator and function, and random
// values for its inputs that reach into and beyond every domain.
class RandomPostfix {
public:
    static constexpr int kNumberCells = 6;

    explicit RandomPostfix(std::uint64_t seed) : Engine(seed) {}

    // About `size` tokens; right-leaning shapes make deep stacks that spill.
    ByteArray Code(int size);
    // A constant table with random parameters and numbers.
    std::vector<double> Table();
    // A random point (x, y).
    std::vector<double> Point();

private:
    void AppendExpression(ByteArray& code, int size);
    void AppendOperand(ByteArray& code);
    double Value();
    int Uniform(int low, int high);

    std::mt19937_64 Engine;
};

}  // namespace vantorel::testing
