#include "LongDoubleFormula.h"

#include <cmath>
#include <vector>

#include "formula/Functions.h"
#include "formula/Tokens.h"
#include "tracer/PostfixTokens.h"

namespace vantorel::testing {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

long double FunctionValue(Function function, long double a) {
    switch (function) {
    case Function::Cos: return cosl(a);
    case Function::Sin: return sinl(a);
    case Function::Exp: return expl(a);
    case Function::Sqr: return a * a;
    case Function::Sqrt: return sqrtl(a);
    case Function::Ln: return a > 0 ? logl(a) : NAN;
    case Function::Tan: return tanl(a);
    case Function::Sinh: return sinhl(a);
    case Function::Cosh: return coshl(a);
    case Function::Tanh: return tanhl(a);
    case Function::Arcsin: return asinl(a);
    case Function::Arccos: return acosl(a);
    case Function::Arctan: return atanl(a);
    case Function::Abs: return fabsl(a);
    case Function::Cot: return cosl(a) / sinl(a);
    case Function::Arccosh: return acoshl(a);
    case Function::Arctanh: return std::fabs(a) < 1 ? atanhl(a) : NAN;
    case Function::Arcsinh: return asinhl(a);
    case Function::Cbrt: return cbrtl(a);
    }
    return NAN;
}

}  // namespace

LongDoubleFormula::LongDoubleFormula(const TEvaluatorBytes_64& evaluator)
    : Tokens(ReadPostfixTokens(ByteSpan(evaluator.PostfixCode.data(), evaluator.PostfixCode.size())).Tokens),
      Cells(evaluator.ConstTable.data()) {
    Stack.reserve(Tokens.size());
}

long double LongDoubleFormula::ValueAt(const DomainPoint& point) const {
    Stack.clear();
    for (std::size_t k = 0; k < Tokens.size(); ++k) {
        const PostfixToken& token = Tokens[k];
        if (token.Class == TokenClass::Operand) {
            if (token.Code == kPiToken) Stack.push_back(kPi);
            else if (token.Code == kOneToken) Stack.push_back(1);
            else if (token.Kind == kVariableOperand) Stack.push_back(point[token.Index - 1u]);
            else Stack.push_back(Cells[token.Index]);
            continue;
        }
        const bool oddPower = token.Power == PowerPart::OddLogarithm;
        if (token.Class == TokenClass::BinaryOperator || IsPowerAt(Tokens, k) || oddPower) {
            const long double b = Stack.back();
            Stack.pop_back();
            long double& a = Stack.back();
            if (IsPowerAt(Tokens, k) || oddPower) {
                // The base on top, the exponent beneath it; an odd power is
                // the power of the magnitude with the base's sign.
                a = b == 0 && a <= 0 ? NAN : oddPower ? copysignl(powl(fabsl(b), a), b) : powl(b, a);
                k += 2;
            } else if (token.Code == '+') a = a + b;
            else if (token.Code == '-') a = a - b;
            else if (token.Code == '*') a = a * b;
            else if (token.Code == '/') a = b == 0 ? NAN : a / b;
            else if (token.Code == '<') a = b < a ? b : a;
            else a = b > a ? b : a;
            continue;
        }
        long double& a = Stack.back();
        a = token.Row.IsFunction() ? FunctionValue(token.Row.FunctionOf(), a) : -a;
    }
    return Stack.back();
}

}  // namespace vantorel::testing
