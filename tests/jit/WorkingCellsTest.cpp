#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "EvaluatorHarness.h"
#include "PostfixBuilder.h"
#include "RandomPostfix.h"

namespace vantorel::testing {
namespace {

constexpr int kSentinelCells = 16;

// A NaN with a payload of its own: no computation produces these bits.
double Sentinel() {
    const std::uint64_t bits = 0x7FF4'5E17'1E15'0BADull;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// x + (y + (x + ...)): every operand is pushed before the first operator.
ByteArray RightNestedSum(int operands) {
    ByteArray postfix;
    for (int i = 0; i < operands; ++i) postfix = Join({postfix, i % 2 == 0 ? kX : kY});
    postfix.insert(postfix.end(), operands - 1, '+');
    return postfix;
}

// The derivative calls may write cells DerivBase + 1 .. DerivBase + 2 MaxDepth
// only: the guards, parameters and numbers before them and sentinel cells
// after them must keep every bit.
void ExpectOnlyWorkingCellsWritten(ByteArray postfix, std::vector<double> table,
                                   const std::array<double, 2>& point) {
    TFunctionParserBytes_64 parser;
    SetParserResult(parser, std::move(postfix), std::move(table));
    parser.ConstTable.insert(parser.ConstTable.end(), kSentinelCells, Sentinel());
    TEvaluatorBytes_64 evaluator;
    evaluator.LoadFromParser(parser);
    const std::vector<double> before = evaluator.ConstTable;
    EvaluateAll(evaluator, point);
    const std::size_t firstWorking = evaluator.DerivBase + 1;
    const std::size_t lastWorking = evaluator.DerivBase + 2 * parser.MaxDepth;
    ASSERT_EQ(before.size(), lastWorking + 1 + kSentinelCells);
    for (std::size_t cell = 0; cell < before.size(); ++cell) {
        if (cell >= firstWorking && cell <= lastWorking) continue;
        EXPECT_TRUE(SameBits(evaluator.ConstTable[cell], before[cell]))
            << "cell " << cell << " written; working cells " << firstWorking << ".." << lastWorking
            << " in code of depth " << parser.MaxDepth;
    }
}

TEST(WorkingCells, DerivativeCallsWriteOnlyTheirWorkingCells) {
    ExpectOnlyWorkingCellsWritten(RightNestedSum(70), MakeTable(), {1.5, -2.5});
    RandomPostfix random(0xCE115);
    for (int n = 0; n < 200; ++n) {
        const ByteArray postfix = random.Code(60);
        ASSERT_NO_FATAL_FAILURE(ExpectOnlyWorkingCellsWritten(postfix, random.Table(), {0.75, -1.25}));
    }
}

}  // namespace
}  // namespace vantorel::testing
