#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "CompiledFormula.h"
#include "EvaluatorHarness.h"
#include "PostfixBuilder.h"
#include "common/Error.h"
#include "jit/ValueCode.h"

namespace vantorel::testing {
namespace {

// c1 + (c2 + (... + c_n)): all n operands are pushed before the first
// operator, so n - 8 of them are spilled at once.
ByteArray RightNestedSum(int operands) {
    ByteArray postfix;
    for (int i = 0; i < operands; ++i) {
        const ByteArray number = Number(kFirstNumberCell + i);
        postfix.insert(postfix.end(), number.begin(), number.end());
    }
    postfix.insert(postfix.end(), operands - 1, '+');
    return postfix;
}

std::vector<double> Numbers(int count) {
    std::vector<double> numbers;
    // The factor is 1 + 2^-10, so these products and their sums fit a double without rounding, and
    // the tests can compare with EXPECT_EQ.
    for (int i = 1; i <= count; ++i) numbers.push_back(i * 1.0009765625);  // exact sums
    return numbers;
}

std::int32_t Read32(const ByteArray& bytes, std::size_t at) {
    std::int32_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// The frame the prologue reserves, and the deepest frame byte any spill or
// reload of the code touches.
struct SlotAreaUse {
    std::int32_t Reserved;
    std::int32_t Deepest = 0;
};

SlotAreaUse ReadSlotAreaUse(const ByteArray& code) {
    SlotAreaUse use{Read32(code, 7)};
    for (std::size_t i = 24; i + 6 <= code.size(); ++i)
        if (code[i] == 0xDD && (code[i + 1] == 0x9D || code[i + 1] == 0x85))
            use.Deepest = std::max(use.Deepest, -Read32(code, i + 2));
    return use;
}

TEST(DeepFormula, FrameGrowsBeyondFortyEightSpills) {
    const int operands = 70;  // 62 values spilled at once
    const CompiledFormula formula(RightNestedSum(operands), MakeTable(Numbers(operands)));
    const SlotAreaUse frame = ReadSlotAreaUse(formula.Bytes());
    EXPECT_EQ(frame.Deepest, 8 * (4 + operands - 8));
    EXPECT_GE(frame.Reserved, frame.Deepest);
    EXPECT_EQ(frame.Reserved % 16, 0);
    EXPECT_EQ(formula(), 1.0009765625 * operands * (operands + 1) / 2);
}

TEST(DeepFormula, StandardFrameWhileFortyEightSpillsSuffice) {
    const int operands = 56;  // exactly 48 spilled at once
    const CompiledFormula formula(RightNestedSum(operands), MakeTable(Numbers(operands)));
    const SlotAreaUse frame = ReadSlotAreaUse(formula.Bytes());
    EXPECT_EQ(frame.Reserved, 0x1A0);
    EXPECT_EQ(frame.Deepest, 0x1A0);
    EXPECT_EQ(formula(), 1.0009765625 * operands * (operands + 1) / 2);
}

// x + (y + (x + ...)): 35x + 35y for 70 operands.
ByteArray RightNestedVariables(int operands) {
    ByteArray postfix;
    for (int i = 0; i < operands; ++i) postfix = Join({postfix, i % 2 == 0 ? kX : kY});
    postfix.insert(postfix.end(), operands - 1, '+');
    return postfix;
}

TEST(DeepFormula, DerivativeCodesGrowTheirFrameToo) {
    const int operands = 70;
    TFunctionParserBytes_64 parser;
    SetParserResult(parser, RightNestedVariables(operands), MakeTable());
    TEvaluatorBytes_64 evaluator;
    evaluator.LoadFromParser(parser);
    for (const CodeBuffer* buffer : {&evaluator.FirstOrderBuffer, &evaluator.SecondOrderBuffer}) {
        const SlotAreaUse frame =
            ReadSlotAreaUse(ByteArray(buffer->Mapping, buffer->Mapping + buffer->Window.Count()));
        EXPECT_GT(frame.Deepest, 0x1A0);
        EXPECT_GE(frame.Reserved, frame.Deepest);
        EXPECT_EQ(frame.Reserved % 16, 0);
    }
    const EvaluatorOutput output = EvaluateAll(evaluator, {1.5, -0.5});
    EXPECT_EQ(output.Value, 35 * 1.5 - 35 * 0.5);
    EXPECT_EQ(output.SecondOrderValue, output.Value);
    EXPECT_EQ(output.Gradient, (std::array<double, 2>{35, 35}));
    EXPECT_EQ(output.SecondOrderGradient, output.Gradient);
    EXPECT_EQ(output.Hessian, (std::array<double, 4>{0, 0, 0, 0}));
}

// y, then x * 1 * ... with eight 1s pushed before their products: y is
// spilled when x's products leave x alone in the registers, so the power
// x^y (y, x, ln, *, exp) must bring y back before its logarithm reads it.
TEST(DeepFormula, APowerReloadsItsSpilledExponentBeforeItsLogarithm) {
    ByteArray postfix = Join({kY, kX});
    for (int i = 0; i < 8; ++i) postfix = Join({postfix, Tokens("1")});
    postfix.insert(postfix.end(), 8, '*');
    postfix = Join({postfix, Tokens("F*C")});
    TFunctionParserBytes_64 parser;
    SetParserResult(parser, postfix, MakeTable());
    TEvaluatorBytes_64 evaluator;
    evaluator.LoadFromParser(parser);
    // x^y at (-2, 3): -8, gradient (y x^(y-1), x^y ln|x|), Hessian from
    // the real branch -|x|^y.
    const double ln2 = std::log(2.0);
    const EvaluatorOutput output = EvaluateAll(evaluator, {-2, 3});
    EXPECT_EQ(output.Value, -8);
    EXPECT_EQ(output.SecondOrderValue, -8);
    EXPECT_NEAR(output.Gradient[0], 12, 1e-14);
    EXPECT_NEAR(output.Gradient[1], -8 * ln2, 1e-14);
    EXPECT_NEAR(output.Hessian[0], -12, 1e-13);
    EXPECT_NEAR(output.Hessian[1], 4 + 12 * ln2, 1e-13);
    EXPECT_NEAR(output.Hessian[3], -8 * ln2 * ln2, 1e-13);
}

TEST(DeepFormula, RejectsFormulasBeyondAnyReasonableFrame) {
    const int operands = 5000;
    const std::vector<double> table = MakeTable(Numbers(operands));
    try {
        // The temporary postfix lives until the end of this statement, long enough for the call.
        // By the same count as above, 4992 spills would need 39968 bytes.
        SizeValueCode({RightNestedSum(operands), table.data(), 2});
        ADD_FAILURE() << "no exception";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "The formula is nested too deeply to be compiled");
    }
}

}  // namespace
}  // namespace vantorel::testing
