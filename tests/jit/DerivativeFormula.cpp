/*
 * Compiles one postfix code into first- and second-order machine code that shares a single table,
 * then calls either on demand. Each call writes its derivatives into the table's working cells,
 * from which the result is copied before another call can overwrite them.
 */
#include "DerivativeFormula.h"

#include <gtest/gtest.h>

#include "CompiledFormula.h"
#include "PostfixBuilder.h"
#include "X87State.h"
#include "jit/FirstOrderCode.h"
#include "jit/SecondOrderCode.h"

namespace vantorel::testing {

namespace {

ByteArray CodeBytes(const CodeBuffer& buffer) {
    return ByteArray(buffer.Mapping, buffer.Mapping + buffer.Window.Count());
}

}  // namespace

DerivativeFormula::DerivativeFormula(ByteArray postfix, std::vector<double> table)
    : Postfix(std::move(postfix)), Table(std::move(table)) {
    // Each block gets one cell per stack position. With 13 given cells and depth 2, DerivBase is
    // 12 and Deriv2Base 14, and the table grows to 17.
    const int depth = PostfixDepth(Postfix);
    DerivBase = static_cast<std::int32_t>(Table.size()) - 1;
    Deriv2Base = DerivBase + depth;
    // Must precede taking Table.data(), as growing the vector may move it; Table must not be
    // resized afterwards either.
    Table.resize(Table.size() + 2 * depth, 0.0);
    const CodeSource source{Postfix, Table.data(), 2, DerivBase, Deriv2Base};
    CompileFirstOrderCode(source, FirstOrderBuffer, FirstOrderCode);
    CompileSecondOrderCode(source, SecondOrderBuffer, SecondOrderCode);
}

DerivativeFormula::~DerivativeFormula() {
    ReleaseCode(FirstOrderBuffer, FirstOrderCode);
    ReleaseCode(SecondOrderBuffer, SecondOrderCode);
}

DerivativeResult DerivativeFormula::FirstOrder(const std::array<double, 4>& input) {
    // The second argument is the highest index of the input, 3 here and 5 for the second order.
    const double value = FirstOrderCode(input.data(), input.size() - 1);
    EXPECT_TRUE(X87StackIsEmpty()) << "x87 tag word " << std::hex << X87TagWord()
                                   << " after the first-order code of " << Hex(Postfix);
    return {value, Table[DerivBase + 1], 0};
}

DerivativeResult DerivativeFormula::SecondOrder(const std::array<double, 6>& input) {
    const double value = SecondOrderCode(input.data(), input.size() - 1);
    EXPECT_TRUE(X87StackIsEmpty()) << "x87 tag word " << std::hex << X87TagWord()
                                   << " after the second-order code of " << Hex(Postfix);
    return {value, Table[DerivBase + 1], Table[Deriv2Base + 1]};
}

ByteArray DerivativeFormula::FirstOrderBytes() const { return CodeBytes(FirstOrderBuffer); }
ByteArray DerivativeFormula::SecondOrderBytes() const { return CodeBytes(SecondOrderBuffer); }

}  // namespace vantorel::testing
