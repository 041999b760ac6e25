#include "tracer/FormulaDefinedness.h"

#include <cmath>
#include <utility>

#include "formula/Functions.h"
#include "formula/Tokens.h"
#include "tracer/PostfixTokens.h"

namespace vantorel {
namespace {

// Whether the token is an operation defined only where its divisor is not 0.
bool IsDivision(const PostfixToken& token) {
    return !token.IsReference() && !token.Row.IsFunction() &&
           InfoOf(token.Row.OperationOf()).Domain == OperationDomain::NonZeroDivisor;
}

// Whether the token is a function defined on part of the line only.
bool HasDomain(const PostfixToken& token) {
    return token.Row.IsFunction() && InfoOf(token.Row.FunctionOf()).Domain != FunctionDomain::Everywhere;
}

// Whether base^exponent is defined: a positive base, a zero base with a
// positive exponent, or a negative base with a whole exponent; and, but for
// the zero base, whose power is 0, not replaced by the saturated
// exponential of exponent ln |base|.
bool PowerDefined(double base, double exponent) {
    if (base == 0) return exponent > 0;
    if (base < 0 && std::nearbyint(exponent) != exponent) return false;
    return InDomain(InfoOf(Function::Exp).Domain, exponent * std::log(std::fabs(base)));
}

// Whether the token is the logarithm of a power, general or odd.
bool IsAnyPowerAt(const std::vector<PostfixToken>& tokens, std::size_t k) {
    return IsPowerAt(tokens, k) || tokens[k].Power == PowerPart::OddLogarithm;
}

}  // namespace

void TFormulaDefinedness::Load(const TEvaluatorBytes_64& evaluator) {
    Load(ByteSpan(evaluator.PostfixCode.data(), evaluator.PostfixCode.size()), evaluator.ConstTable.data());
}

void TFormulaDefinedness::Load(ByteSpan postfix, const double* cells) {
    TPostfixTokens read = ReadPostfixTokens(postfix);
    Tokens = std::move(read.Tokens);
    // An evaluator without postfix code (its value code set by hand) is
    // taken as defined everywhere.
    Cells = cells;
    // Most formulas have no function that can leave its domain (a division
    // by a number other than 0 cannot): they are defined everywhere, and
    // their points need no walk.
    Partial = false;
    Poles = false;
    for (std::size_t k = 0; k < Tokens.size(); ++k) {
        const TokenRow row = Tokens[k].Row;
        if (IsDivision(Tokens[k])) {
            const bool byConstant = k > 0 && ConstantOperand(Tokens[k - 1]);
            Partial = Partial || k == 0 || !NonZeroNumber(Tokens[k - 1]);
            Poles = Poles || !byConstant;
        } else if (Tokens[k].Class == TokenClass::Function) {
            Partial = Partial || HasDomain(Tokens[k]);
            // A power of a negative base changes sign with its exponent, and
            // a negative exponent makes a pole at 0.
            Poles = Poles || row == TokenRow(Function::Tan) || row == TokenRow(Function::Cot) || IsAnyPowerAt(Tokens, k);
        }
    }
    Stack.assign(read.MaxDepth, 0.0);
}

bool TFormulaDefinedness::ConstantOperand(const PostfixToken& token) {
    if (!token.IsReference()) return token.Class == TokenClass::Operand;
    return token.Kind == kNumberOperand || token.Kind == kParameterOperand;
}

bool TFormulaDefinedness::NonZeroNumber(const PostfixToken& token) const {
    if (!token.IsReference())
        return token.Class == TokenClass::Operand && InfoOf(token.Row.OperationOf()).Value(0, 0) != 0;
    return token.Kind == kNumberOperand && Cells[token.Index] != 0;
}

bool TFormulaDefinedness::IsDefinedAt(const DomainPoint& point) const {
    if (!Partial) return true;
    std::size_t top = 0;
    for (std::size_t k = 0; k < Tokens.size(); ++k) {
        const PostfixToken& token = Tokens[k];
        double result = 0;
        switch (token.Class) {
        case TokenClass::Operand:
            if (token.Code == kOperandReference)
                result = token.Kind == kVariableOperand ? point[token.Index - 1] : Cells[token.Index];
            else
                result = InfoOf(token.Row.OperationOf()).Value(0, 0);
            Stack[top++] = result;
            continue;
        case TokenClass::BinaryOperator: {
            const double a = Stack[top - 2];
            const double b = Stack[top - 1];
            --top;
            if (!InDomain(InfoOf(token.Row.OperationOf()).Domain, b)) return false;
            result = InfoOf(token.Row.OperationOf()).Value(a, b);
            break;
        }
        case TokenClass::Function:
            if (IsAnyPowerAt(Tokens, k)) {
                // The base is on top, the exponent beneath it; the product
                // and the exponential that follow are the power's. An odd
                // power is the power of the magnitude, with the base's sign.
                const double base = Stack[top - 1];
                const double exponent = Stack[top - 2];
                const bool odd = token.Power == PowerPart::OddLogarithm;
                if (!PowerDefined(odd ? std::fabs(base) : base, exponent)) return false;
                result = odd ? std::copysign(std::pow(std::fabs(base), exponent), base) : std::pow(base, exponent);
                --top;
                k += 2;
            } else if (token.Row.IsFunction()) {
                const FunctionInfo& function = InfoOf(token.Row.FunctionOf());
                if (!InDomain(function.Domain, Stack[top - 1])) return false;
                result = function.Value(Stack[top - 1]);
            } else {
                if (!InDomain(InfoOf(token.Row.OperationOf()).Domain, Stack[top - 1])) return false;
                result = InfoOf(token.Row.OperationOf()).Value(Stack[top - 1], 0);
            }
            break;
        }
        Stack[top - 1] = result;
    }
    return true;
}

}  // namespace vantorel
