#include "tracer/IntervalEvaluator.h"

#include <cmath>

#include "common/Error.h"
#include "formula/Tokens.h"
#include "tracer/IntervalFunctions.h"
#include "tracer/IntervalPower.h"
#include "tracer/PostfixTokens.h"

namespace vantorel {
namespace {

// The double just above pi; M_PI lies below it.
constexpr double kPiAbove = 0x1.921fb54442d19p+1;

// Powers beyond this are left to plain products.
constexpr std::uint32_t kLargestTrackedPower = 1u << 30;

// What Load knows of a value on the stack: the tokens [Start, its last]
// that make it, and that it is Base^N for the tokens [BaseStart, BaseEnd].
struct StackEntry {
    std::size_t Start;
    std::size_t BaseStart;
    std::size_t BaseEnd;
    std::uint32_t N;
};

bool SameTokens(const std::vector<PostfixToken>& tokens, const StackEntry& a, const StackEntry& b) {
    if (a.BaseEnd - a.BaseStart != b.BaseEnd - b.BaseStart) return false;
    for (std::size_t k = 0; k <= a.BaseEnd - a.BaseStart; ++k) {
        const PostfixToken& s = tokens[a.BaseStart + k];
        const PostfixToken& t = tokens[b.BaseStart + k];
        if (s.Code != t.Code || s.Kind != t.Kind || s.Index != t.Index) return false;
    }
    return true;
}

}  // namespace

TIntervalEvaluator::StepKind TIntervalEvaluator::StepOf(Operation operation) {
    switch (operation) {
    case Operation::One: return StepKind::One;
    case Operation::Pi: return StepKind::Pi;
    case Operation::Add: return StepKind::Add;
    case Operation::Subtract: return StepKind::Subtract;
    case Operation::Multiply: return StepKind::Multiply;
    case Operation::Divide: return StepKind::Divide;
    case Operation::Negate: return StepKind::Negate;
    case Operation::Min: return StepKind::Min;
    case Operation::Max: return StepKind::Max;
    }
    // Every operation returns above; an enum takes no other value here.
    __builtin_unreachable();
}

void TIntervalEvaluator::Load(const TEvaluatorBytes_64& evaluator) {
    Load(ByteSpan(evaluator.PostfixCode.data(), evaluator.PostfixCode.size()), evaluator.ConstTable.data());
}

void TIntervalEvaluator::Load(ByteSpan postfix, const double* cells) {
    const TPostfixTokens read = ReadPostfixTokens(postfix);
    const std::vector<PostfixToken>& tokens = read.Tokens;
    Steps.clear();
    std::vector<StackEntry> entries;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const PostfixToken& token = tokens[k];
        if (token.Class == TokenClass::Operand) {
            if (!token.IsReference()) Steps.push_back({StepOf(token.Row.OperationOf())});
            else if (token.Kind != kVariableOperand) Steps.push_back({StepKind::Cell, Function::Cos, token.Index});
            else if (token.Index == 1 || token.Index == 2)
                Steps.push_back({token.Index == 1 ? StepKind::X : StepKind::Y});
            else
                throw Error(EFailedAnalysis);
            entries.push_back({k, k, k, 1});
            continue;
        }
        if (token.Class == TokenClass::BinaryOperator) {
            const StackEntry right = entries.back();
            entries.pop_back();
            StackEntry& left = entries.back();
            StackEntry result = {left.Start, left.Start, k, 1};
            StepKind kind = StepOf(token.Row.OperationOf());
            std::uint32_t exponent = 0;
            if (kind == StepKind::Multiply) {
                if (SameTokens(tokens, left, right)) {
                    if (right.N == 1 && left.N < kLargestTrackedPower) {
                        kind = StepKind::PowerOfTop;
                        exponent = left.N + 1;
                        result = {left.Start, left.BaseStart, left.BaseEnd, exponent};
                    } else if (left.N == 1 && right.N < kLargestTrackedPower) {
                        kind = StepKind::PowerOfBeneath;
                        exponent = right.N + 1;
                        result = {left.Start, right.BaseStart, right.BaseEnd, exponent};
                    }
                }
            }
            Steps.push_back({kind, Function::Cos, exponent});
            left = result;
            continue;
        }
        StackEntry& operand = entries.back();
        const bool oddPower = token.Power == PowerPart::OddLogarithm;
        if (IsPowerAt(tokens, k) || oddPower) {
            // The exponent beneath the base; the product and the
            // exponential that follow are the power's.
            entries.pop_back();
            entries.back() = {entries.back().Start, entries.back().Start, k + 2, 1};
            Steps.push_back({oddPower ? StepKind::OddPower : StepKind::Power});
            k += 2;
        } else if (token.Row.IsFunction()) {
            const Function function = token.Row.FunctionOf();
            Steps.push_back({StepKind::Function, function});
            if (function == Function::Sqr && operand.N < kLargestTrackedPower) operand.N *= 2;
            else operand = {operand.Start, operand.Start, k, 1};
        } else {
            Steps.push_back({StepOf(token.Row.OperationOf())});
            operand = {operand.Start, operand.Start, k, 1};
        }
    }
    Cells = cells;
    Stack.assign(read.MaxDepth, TBoxValue::Undefined());
    SlopeStack.assign(read.MaxDepth, {});
    CentredTries = CentredGains = CentredSkips = 0;
}

TBoxValue TIntervalEvaluator::Evaluate(TInterval x, TInterval y) const {
    if (Steps.empty()) return {TInterval::Whole(), TBoxDefined::Somewhere, false};
    std::size_t top = 0;
    for (const Step& step : Steps) {
        switch (step.Kind) {
        case StepKind::X: Stack[top++] = TBoxValue::EverywhereContinuous(x); continue;
        case StepKind::Y: Stack[top++] = TBoxValue::EverywhereContinuous(y); continue;
        case StepKind::Cell:
            Stack[top++] = TBoxValue::EverywhereContinuous(TInterval::Point(Cells[step.Index]));
            continue;
        case StepKind::One: Stack[top++] = TBoxValue::EverywhereContinuous(TInterval::Point(1)); continue;
        case StepKind::Pi: Stack[top++] = TBoxValue::EverywhereContinuous({M_PI, kPiAbove}); continue;
        case StepKind::Negate:
        case StepKind::Function: {
            TBoxValue& a = Stack[top - 1];
            if (a.Defined == TBoxDefined::Nowhere) continue;
            const TBoxValue own = step.Kind == StepKind::Negate ? TBoxValue::EverywhereContinuous(-a.Value)
                                                                : IntervalFunction(step.Of, a.Value);
            a = Decorated(own, a);
            continue;
        }
        case StepKind::Add:
        case StepKind::Subtract:
        case StepKind::Multiply:
        case StepKind::Divide:
        case StepKind::Min:
        case StepKind::Max:
        case StepKind::Power:
        case StepKind::OddPower:
        case StepKind::PowerOfTop:
        case StepKind::PowerOfBeneath: break;
        }
        const TBoxValue& b = Stack[--top];
        TBoxValue& a = Stack[top - 1];
        if (b.Defined == TBoxDefined::Nowhere) a = TBoxValue::Undefined();
        if (a.Defined == TBoxDefined::Nowhere) continue;
        TBoxValue own = TBoxValue::Undefined();
        switch (step.Kind) {
        case StepKind::Add: own = TBoxValue::EverywhereContinuous(a.Value + b.Value); break;
        case StepKind::Subtract: own = TBoxValue::EverywhereContinuous(a.Value - b.Value); break;
        case StepKind::Multiply: own = TBoxValue::EverywhereContinuous(a.Value * b.Value); break;
        case StepKind::Divide: own = IntervalQuotient(a.Value, b.Value); break;
        case StepKind::Min: own = TBoxValue::EverywhereContinuous(Min(a.Value, b.Value)); break;
        case StepKind::Max: own = TBoxValue::EverywhereContinuous(Max(a.Value, b.Value)); break;
        // The base is on top, the exponent beneath it.
        case StepKind::Power: own = IntervalPower(b.Value, a.Value); break;
        case StepKind::OddPower: own = IntervalOddPower(b.Value, a.Value); break;
        case StepKind::PowerOfTop: own = TBoxValue::EverywhereContinuous(IntegerPower(b.Value, step.Index)); break;
        case StepKind::PowerOfBeneath:
            own = TBoxValue::EverywhereContinuous(IntegerPower(a.Value, step.Index));
            break;
        case StepKind::X:
        case StepKind::Y:
        case StepKind::Cell:
        case StepKind::One:
        case StepKind::Pi:
        case StepKind::Negate:
        case StepKind::Function: break;
        }
        a = Decorated(own, a, b);
    }
    return Stack[0];
}

}  // namespace vantorel
