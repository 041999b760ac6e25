/*
 * Test helpers that fill a parser with a ready postfix code and table, and run an evaluator's
 * three entry points at one point, checking the x87 stack after each so that a failure names the
 * call responsible.
 */
#include "EvaluatorHarness.h"

#include <gtest/gtest.h>

#include "PostfixBuilder.h"
#include "X87State.h"

namespace vantorel::testing {

namespace {

void ExpectEmptyStack(const char* call) {
    EXPECT_TRUE(X87StackIsEmpty()) << "x87 tag word " << std::hex << X87TagWord() << " after " << call;
}

}  // namespace

EvaluatorOutput EvaluateAll(TEvaluatorBytes_64& evaluator, const std::array<double, 2>& point) {
    EvaluatorOutput output;
    output.Value = evaluator.Value(point);
    ExpectEmptyStack("Value");
    evaluator.EvalGradient(output.Gradient, point);
    ExpectEmptyStack("EvalGradient");
    evaluator.EvalSecondOrder(point, output.SecondOrderValue, output.SecondOrderGradient, output.Hessian);
    ExpectEmptyStack("EvalSecondOrder");
    return output;
}

void SetParserResult(TFunctionParserBytes_64& parser, ByteArray postfix, std::vector<double> table) {
    // Taken before the postfix is moved away.
    const int depth = PostfixDepth(postfix);
    parser.PostfixCode = std::move(postfix);
    parser.NumVars = 2;
    parser.NumParams = kFirstNumberCell - kFirstParameterCell;
    parser.LastParamCell = kFirstNumberCell - 1;
    // LastCell must be read before the table grows. With 13 cells and depth 2 it is 12,
    // MidWorkCell is 14, and the table ends with 17 cells.
    parser.LastCell = static_cast<std::uint16_t>(table.size() - 1);
    parser.MaxDepth = depth;
    parser.MidWorkCell = static_cast<std::uint16_t>(parser.LastCell + depth);
    table.resize(table.size() + 2 * depth, 0.0);
    parser.ConstTable = std::move(table);
}

}  // namespace vantorel::testing
