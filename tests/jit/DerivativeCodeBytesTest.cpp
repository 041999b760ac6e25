#include <gtest/gtest.h>

#include <vector>

#include "CompiledFormula.h"
#include "DerivativeFormula.h"
#include "PostfixBuilder.h"
#include "X87State.h"
#include "common/Error.h"
#include "jit/FirstOrderCode.h"
#include "jit/SecondOrderCode.h"

namespace vantorel::testing {
namespace {

// The body of a code: what lies between table base and epilogue.
std::string Body(const ByteArray& bytes) { return Hex(ByteSpan(bytes).subspan(24, bytes.size() - 34)); }

// With MakeTable() the last number cell is 12, so DerivBase = 12 and the
// first-derivative cell of position 1 is cell 13 (displacement 68), of
// position 2 cell 14 (70).
TEST(DerivativeCodeBytes, FirstOrderProductOfTheTwoVariables) {
    DerivativeFormula formula(Join({kX, kY, Tokens("*")}), MakeTable());
    ASSERT_EQ(formula.DerivBase, 12);
    EXPECT_EQ(Body(formula.FirstOrderBytes()),
              "DD 42 10 DD 98 68 00 00 00 DD 02"          // x: seed to cell 13, value
              " DD 42 18 DD 98 70 00 00 00 DD 42 08"      // y: seed to cell 14, value
              " D9 C0 D8 CA D9 CA DD 80 70 00 00 00 DE C9"  // a b, b'
              " DD 80 68 00 00 00 DE CA DE C1 DD 98 68 00 00 00");  // a', a'b + ab' to cell 13
    EXPECT_EQ(formula.FirstOrderBytes().size(), 87u);
    EXPECT_EQ(formula.FirstOrderBuffer.Size, 24 + 12 + 12 + 30 + 10);
}

struct OperandCase {
    const char* Name;
    ByteArray Postfix;
    std::string FirstOrder;
    std::string SecondOrder;
};

// One operand: DerivBase = 12, Deriv2Base = 13, so position 1 owns cells 13
// (68) and 14 (70).
TEST(DerivativeCodeBytes, OperandForms) {
    const OperandCase cases[] = {
        {"x", kX, "DD 42 10 DD 98 68 00 00 00 DD 02",
         "DD 42 10 DD 98 68 00 00 00 DD 42 20 DD 98 70 00 00 00 DD 02"},
        {"y", kY, "DD 42 18 DD 98 68 00 00 00 DD 42 08",
         "DD 42 18 DD 98 68 00 00 00 DD 42 28 DD 98 70 00 00 00 DD 42 08"},
        {"parameter p", Parameter(6), "D9 EE DD 98 68 00 00 00 DD 40 30",
         "D9 EE DD 90 68 00 00 00 DD 98 70 00 00 00 DD 80 30 00 00 00"},
        {"number", Number(12), "D9 EE DD 98 68 00 00 00 DD 80 60 00 00 00",
         "D9 EE DD 90 68 00 00 00 DD 98 70 00 00 00 DD 80 60 00 00 00"},
        {"one", Tokens("1"), "D9 EE DD 98 68 00 00 00 D9 E8",
         "D9 EE DD 90 68 00 00 00 DD 98 70 00 00 00 D9 E8"},
        {"pi", Tokens("p"), "D9 EE DD 98 68 00 00 00 D9 EB",
         "D9 EE DD 90 68 00 00 00 DD 98 70 00 00 00 D9 EB"},
    };
    for (const OperandCase& c : cases) {
        const DerivativeFormula formula(c.Postfix, MakeTable());
        EXPECT_EQ(Body(formula.FirstOrderBytes()), c.FirstOrder) << c.Name;
        EXPECT_EQ(Body(formula.SecondOrderBytes()), c.SecondOrder) << c.Name;
    }
}

struct SizeCase {
    const char* Name;
    ByteArray Postfix;
    std::int32_t FirstOrder;
    std::int32_t SecondOrder;
};

// 24 for prologue and table base, 10 for the epilogue, 54 more for the
// second order; operands at their longest form, templates at their length.
TEST(DerivativeCodeBytes, SizePassCountsTheLongestOperandFormsAndTheTemplates) {
    const SizeCase cases[] = {
        {"x", kX, 24 + 12 + 10, 24 + 21 + 10 + 54},
        {"parameter", Parameter(6), 24 + 11 + 10, 24 + 20 + 10 + 54},
        {"number", Number(12), 24 + 14 + 10, 24 + 20 + 10 + 54},
        {"pi", Tokens("p"), 24 + 10 + 10, 24 + 16 + 10 + 54},
        // sin tests its argument against 2^63 before reducing it and falls
        // back on 0 from there: 40 bytes more than the bare sine in the first
        // order, 50 in the second.
        {"sin x", Join({kX, Tokens("B")}), 24 + 12 + 66 + 10, 24 + 21 + 100 + 10 + 54},
        {"x / y", Join({kX, kY, Tokens("/")}), 24 + 24 + 60 + 10, 24 + 42 + 98 + 10 + 54},
    };
    for (const SizeCase& c : cases) {
        const DerivativeFormula formula(c.Postfix, MakeTable());
        const CodeSource source{formula.Postfix, formula.Table.data(), 2, formula.DerivBase,
                                formula.Deriv2Base};
        EXPECT_EQ(SizeFirstOrderCode(source), c.FirstOrder) << c.Name;
        EXPECT_EQ(formula.FirstOrderBuffer.Size, c.FirstOrder) << c.Name;
        EXPECT_EQ(SizeSecondOrderCode(source), c.SecondOrder) << c.Name;
        EXPECT_EQ(formula.SecondOrderBuffer.Size, c.SecondOrder) << c.Name;
    }
}

TEST(DerivativeCodeBytes, RoomThreeOperatorWithSixValuesInRegistersSpillsOne) {
    ByteArray postfix;
    for (int i = 0; i < 6; ++i) postfix = Join({postfix, kX});
    DerivativeFormula formula(Join({postfix, Tokens("*++++")}), MakeTable());
    const std::string spill = "D9 C5 DD 9D D8 FF FF FF DD C5";  // st(5) to slot 5, freed
    const std::string body = Body(formula.SecondOrderBytes());
    EXPECT_NE(body.find("DD 02 " + spill + " DD 80"), std::string::npos) << body;
    // The first-order product needs two registers only: no spill there.
    EXPECT_EQ(Body(formula.FirstOrderBytes()).find("DD 9D"), std::string::npos);
    // x^2 + 4x at 1.5 along 1: 8.25, 2x + 4, 2.
    const DerivativeResult result = formula.SecondOrder({1.5, 0, 1, 0, 0, 0});
    EXPECT_EQ(result.Value, 8.25);
    EXPECT_EQ(result.First, 7);
    EXPECT_EQ(result.Second, 2);
}

// Loads beyond the reach of a d8 displacement take their long forms; the
// size pass must count them, or the writer would run past the mapping.
TEST(DerivativeCodeBytes, FarInputElementsAndParameterCellsFitTheMapping) {
    constexpr int kVariables = 11;  // seeds from element 11, second seeds from 22
    const ByteArray postfix = Join({Variable(kVariables), Variable(kVariables), Tokens("*"),
                                    Parameter(16), Tokens("*")});
    std::vector<double> table = MakeTable(std::vector<double>(4, 0.0));
    table[16] = 3;
    const std::int32_t lastCell = static_cast<std::int32_t>(table.size()) - 1;
    table.resize(table.size() + 4, 0.0);
    const CodeSource source{postfix, table.data(), kVariables, lastCell, lastCell + 2};
    std::vector<double> input(3 * kVariables, 0.0);
    input[kVariables - 1] = 2;           // the variable
    input[2 * kVariables - 1] = 0.5;     // its seed
    input[3 * kVariables - 1] = 0.25;    // its second seed

    CodeBuffer buffer;
    CodeEntry entry;
    CompileFirstOrderCode(source, buffer, entry);
    EXPECT_LE(buffer.Window.Count(), buffer.Size);
    EXPECT_EQ(entry(input.data(), 0), 12.0);
    EXPECT_TRUE(X87StackIsEmpty());
    EXPECT_EQ(table[lastCell + 1], 3 * 2 * 2 * 0.5);  // 3 (v^2)' = 6 v v'

    CompileSecondOrderCode(source, buffer, entry);
    EXPECT_LE(buffer.Window.Count(), buffer.Size);
    EXPECT_EQ(entry(input.data(), 0), 12.0);
    EXPECT_TRUE(X87StackIsEmpty());
    EXPECT_EQ(table[lastCell + 1], 6.0);
    EXPECT_EQ(table[lastCell + 2 + 1], 3 * (2 * 0.5 * 0.5 + 2 * 2 * 0.25));  // 3 (2 v'^2 + 2 v v'')
    ReleaseCode(buffer, entry);
}

TEST(DerivativeCodeBytes, RejectsCodeDeeperThanItsWorkingCells) {
    const std::vector<double> table = MakeTable(std::vector<double>(2, 0.0));
    const ByteArray postfix = Join({kX, kY, Tokens("+")});  // depth 2
    const CodeSource source{postfix, table.data(), 2, 12, 13};  // one working cell a block
    for (auto size : {SizeFirstOrderCode, SizeSecondOrderCode}) {
        try {
            size(source);
            ADD_FAILURE() << "no exception";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), "I did fail in analysing the function.");
        }
    }
}

}  // namespace
}  // namespace vantorel::testing
