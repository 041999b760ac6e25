/*
 * Compiles postfix formulas to machine code and compares the bytes with expected hex text, so that
 * a change in instruction choice shows even where the computed value stays the same. Short
 * formulas are compared whole; for the others Body cuts away the fixed frame, and two spilling
 * cases are also run to check their results. The last tests hold the size pass to its two duties:
 * to give a bound that the emitted code keeps within, and to reject malformed postfix code with an
 * Error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "CompiledFormula.h"
#include "PostfixBuilder.h"
#include "common/Error.h"
#include "jit/ValueCode.h"

namespace vantorel::testing {
namespace {

// These 14 bytes, the 10 of the table base and the 10 of the epilogue frame every formula; Body
// counts on these lengths.
const std::string kPrologue = "55 48 89 E5 48 81 EC A0 01 00 00 48 89 F2";
const std::string kEpilogue = "DD 5D F8 F2 0F 10 45 F8 C9 C3";

// The code holds the address of the table itself, so the expected text must be made from the table
// of the very formula under test. The address bytes are copied in memory order, as they stand in
// the instruction.
std::string TableBase(const std::vector<double>& table) {
    Byte address[8];
    const auto value = reinterpret_cast<std::uintptr_t>(table.data());
    std::memcpy(address, &value, sizeof address);
    return "48 B8 " + Hex(address);
}

// The body of the code: what lies between table base and epilogue.
std::string Body(const CompiledFormula& formula) {
    const ByteArray bytes = formula.Bytes();
    // 24 = 14 bytes of prologue + 10 of table base; 34 adds the 10 of the epilogue. Code shorter
    // than 34 bytes would make the length wrap around.
    return Hex(ByteSpan(bytes).subspan(24, bytes.size() - 34));
}

TEST(ValueCodeBytes, FormulaXIsPrologueTableBaseLoadAndEpilogue) {
    const CompiledFormula formula(kX, MakeTable());
    EXPECT_EQ(Hex(formula.Bytes()), kPrologue + " " + TableBase(formula.Table) + " DD 02 " + kEpilogue);
    EXPECT_EQ(formula.Bytes().size(), 36u);
    // The buffer is larger than the code: 36 bytes get 40 here, and the 41 bytes of x + y get 48,
    // each the next multiple of 8.
    EXPECT_EQ(formula.Buffer.Size, 40);
    EXPECT_EQ(SizeValueCode({kX, formula.Table.data(), 2}), 40);
}

TEST(ValueCodeBytes, FormulaXPlusY) {
    const ByteArray postfix = Join({kX, kY, Tokens("+")});
    const CompiledFormula formula(postfix, MakeTable());
    EXPECT_EQ(Hex(formula.Bytes()),
              kPrologue + " " + TableBase(formula.Table) + " DD 02 DD 42 08 DE C1 " + kEpilogue);
    EXPECT_EQ(formula.Bytes().size(), 41u);
    EXPECT_EQ(formula.Buffer.Size, 48);
}

struct OperandCase {
    const char* Name;
    ByteArray Postfix;
    std::string Body;
};

// A cell's displacement is 8 times its number: cell 15 gives 120 (78), the last that fits a signed
// byte, and cell 300 gives 2400 (60 09 in little-endian order). Numbers take the four-byte form
// even where a byte would do, as cell 13 shows.
TEST(ValueCodeBytes, OperandLoadsTakeTheirShortestForm) {
    const OperandCase cases[] = {
        {"second variable", kY, "DD 42 08"},
        {"parameter p", Parameter(6), "DD 40 30"},
        {"parameter in cell 15", Parameter(15), "DD 40 78"},
        // A signed byte displacement cannot reach cell 16 (it would read cell -16).
        {"parameter in cell 16", Parameter(16), "DD 80 80 00 00 00"},
        {"number", Number(13), "DD 80 68 00 00 00"},
        {"number beyond cell 255", Number(300), "DD 80 60 09 00 00"},
        {"cell 0", Number(0), "DD 00"},
        {"one", Tokens("1"), "D9 E8"},
        {"pi", Tokens("p"), "D9 EB"},
    };
    for (const OperandCase& c : cases) {
        // The 300 numbers make the table reach past cell 300. The formulas are compiled here but
        // not called.
        const CompiledFormula formula(c.Postfix, MakeTable(std::vector<double>(300, 0.0)));
        EXPECT_EQ(Body(formula), c.Body) << c.Name;
    }
}

// The x87 stack has eight registers, so the ninth operand needs one freed first. Seven additions
// then use up the values in registers, and the eighth has to fetch the spilled one back. Slot 5
// lies 5 * 8 = 40 bytes below the frame pointer, hence D8 FF FF FF.
TEST(ValueCodeBytes, NinthPushSpillsTheDeepestValueAndItsOperatorReloadsIt) {
    ByteArray postfix;
    for (int i = 0; i < 9; ++i) postfix = Join({postfix, kX});
    postfix = Join({postfix, Tokens("++++++++")});
    const CompiledFormula formula(postfix, MakeTable());
    const std::string body = Body(formula);
    const std::string eightLoads = "DD 02 DD 02 DD 02 DD 02 DD 02 DD 02 DD 02 DD 02";
    EXPECT_EQ(body, eightLoads +
                        " D9 F6 DD 9D D8 FF FF FF DD 02"     // ninth push: deepest to slot 5
                        " DE C1 DE C1 DE C1 DE C1 DE C1 DE C1 DE C1"
                        " DD 85 D8 FF FF FF D9 C9 DE C1");  // last operator: reload slot 5
    EXPECT_EQ(formula({1.25, 0.0}), 9 * 1.25);
}

// The exponential needs two free registers, but seven values leave one. The deepest value is
// therefore stored and its register released before the function's own code begins; six values
// stay in registers.
TEST(ValueCodeBytes, RoomTwoFunctionWithSevenValuesInRegistersSpillsOne) {
    ByteArray postfix;
    for (int i = 0; i < 7; ++i) postfix = Join({postfix, kX});
    postfix = Join({postfix, Tokens("C++++++")});
    const CompiledFormula formula(postfix, MakeTable());
    const std::string body = Body(formula);
    const std::string spill = "D9 C6 DD 9D D8 FF FF FF DD C6 D9 EA DE C9";
    EXPECT_NE(body.find("DD 02 " + spill), std::string::npos) << body;
    EXPECT_NEAR(formula({0.5, 0.0}), 6 * 0.5 + std::exp(0.5), 1e-15);
}

TEST(ValueCodeBytes, SizePassBoundsTheCode) {
    // The second formula pushes ten operands, two more than the registers hold, so that spills and
    // reloads enter the count as well.
    const ByteArray postfixes[] = {
        Join({kX, kY, Tokens("/"), Number(13), Tokens("*"), Parameter(6), Tokens("-HKR")}),
        Join({kX, kX, kX, kX, kX, kX, kX, kX, kX, kX, Tokens("QQ+++++++++")}),
    };
    for (const ByteArray& postfix : postfixes) {
        const CompiledFormula formula(postfix, MakeTable({2.0}));
        EXPECT_EQ(formula.Buffer.Size, SizeValueCode({postfix, formula.Table.data(), 2}));
        // The size pass may overestimate, so the code may be shorter than the buffer but must not
        // be longer.
        EXPECT_LE(static_cast<std::int32_t>(formula.Bytes().size()), formula.Buffer.Size);
    }
}

struct RejectedCase {
    const char* Name;
    ByteArray Postfix;
    const char* Message;
};

TEST(ValueCodeBytes, RejectsWhatIsNoWellFormedPostfixCode) {
    const char* const failed = "I did fail in analysing the function.";
    const RejectedCase cases[] = {
        {"power symbol", Join({kX, kY, Tokens("^")}), "Undigested power symbol"},
        {"bracket", Join({kX, Tokens("(")}), failed},
        {"function S", Join({kX, Tokens("S")}), failed},
        {"lower-case letter", Join({kX, Tokens("a")}), failed},
        {"reference cut short", ByteArray{0xFF, 1, 0}, failed},
        {"reference of kind 4", ByteArray{0xFF, 4, 0, 1}, failed},
        {"variable 0", Variable(0), failed},
        {"variable beyond the input", Variable(3), failed},
        {"operator without its operands", Join({kX, Tokens("+")}), failed},
        {"function without operand", Tokens("A"), failed},
        {"two values left", Join({kX, kY}), failed},
        {"empty code", ByteArray{}, failed},
    };
    const std::vector<double> table = MakeTable();
    for (const RejectedCase& c : cases) {
        try {
            // Only the size pass is called: it has to reject the code before a buffer is filled.
            // With two inputs, variables 1 and 2 are valid, and 0 and 3 lie just outside.
            SizeValueCode({c.Postfix, table.data(), 2});
            // Records the failure without leaving the loop, so that the remaining cases still run.
            ADD_FAILURE() << c.Name << ": no exception";
        } catch (const Error& error) {
            EXPECT_STREQ(error.what(), c.Message) << c.Name;
        }
    }
}

}  // namespace
}  // namespace vantorel::testing
