#include <gtest/gtest.h>

#include <limits>

#include "CompiledFormula.h"
#include "OperationValueCheck.h"
#include "PostfixBuilder.h"
#include "formula/Operations.h"

namespace vantorel::testing {
namespace {

// The value code of every operation gives the value its row of the
// operation table gives inside its domain, at operands with and without
// special values: a new operation whose template disagrees with its row
// fails here. (A division's stand-in has tests of its own.)
TEST(OperationValues, ValueCodeFollowsTheOperationTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double operands[] = {-1.5, 0, 2, 0.25, 1e300, nan};
    for (const OperationInfo& operation : kOperations) {
        ByteArray postfix;
        switch (operation.Class) {
        case TokenClass::Operand: postfix = {operation.Code}; break;
        case TokenClass::Function: postfix = Join({kX, {operation.Code}}); break;
        case TokenClass::BinaryOperator: postfix = Join({kX, kY, {operation.Code}}); break;
        }
        const CompiledFormula code(postfix, MakeTable());
        ExpectValuesOfItsRow(code, operation, operands);
    }
}

}  // namespace
}  // namespace vantorel::testing
