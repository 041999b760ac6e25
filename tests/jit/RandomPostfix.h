#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "common/ByteArray.h"

namespace vantorel::testing {

// Which binary operators the code takes: the four of arithmetic, or those
// and min and max. The recorded code corpus was drawn with the first.
enum class BinaryTokens { Arithmetic, WithMinAndMax };

// Well-formed random postfix code over x, y, the seven parameter cells, a
// few number cells, 1 and pi, with every operator and function, and random
// values for its inputs that reach into and beyond every domain.
class RandomPostfix {
public:
    static constexpr int kNumberCells = 6;

    explicit RandomPostfix(std::uint64_t seed, BinaryTokens binary = BinaryTokens::Arithmetic);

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
    std::string_view Operators;
};

// How many random formulas a differential test runs: 10,000, or n with
// VANTOREL_DIFFERENTIAL_FORMULAS=n (README.md, "Longer test runs").
int DifferentialFormulaCount();

}  // namespace vantorel::testing
