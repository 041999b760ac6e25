#pragma once

#include <vector>

#include "common/Points.h"
#include "jit/EvaluatorBytes_64_Linux.h"
#include "formula/PostfixReader.h"

namespace vantorel::testing {

// A compiled formula's value at a point in long double, with the functions'
// own values (cot = cos / sin, a^b the real power), read from its postfix
// code and its constant table; NaN where a function leaves its domain.
class LongDoubleFormula {
public:
    explicit LongDoubleFormula(const TEvaluatorBytes_64& evaluator);

    long double ValueAt(const DomainPoint& point) const;

private:
    // Applies an operation to the stack.
    void Operate(Operation operation) const;

    std::vector<PostfixToken> Tokens;
    const double* Cells;
    mutable std::vector<long double> Stack;
};

}  // namespace vantorel::testing
