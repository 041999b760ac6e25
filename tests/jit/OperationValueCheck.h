#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "CompiledFormula.h"
#include "formula/Operations.h"

namespace vantorel::testing {

// Expects the value code of the operation, with x and y as its operands, to
// give the value of the operation's row at every pair of the operands inside
// its domain, NaN where that is NaN. A NaN divisor is left out with the
// domain, as the division's stand-in takes it too.
inline void ExpectValuesOfItsRow(const CompiledFormula& code, const OperationInfo& operation,
                                 std::span<const double> operands) {
    for (const double a : operands) {
        for (const double b : operands) {
            const bool hasDomain = operation.Domain != OperationDomain::Everywhere;
            if (hasDomain && (!InDomain(operation.Domain, b) || std::isnan(b))) continue;
            const double expected = operation.Value(a, b);
            const double got = code({a, b});
            EXPECT_TRUE(got == expected || (std::isnan(got) && std::isnan(expected)))
                << operation.Spelling << "(" << a << ", " << b << "): " << got << " against " << expected;
        }
    }
}

}  // namespace vantorel::testing
