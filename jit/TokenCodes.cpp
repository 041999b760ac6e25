#include "jit/TokenCodes.h"

#include "jit/FirstOrderTemplates.h"
#include "jit/SecondOrderTemplates.h"
#include "jit/ValueTemplates.h"

namespace vantorel {

using namespace derivative;

constexpr TokenTable<TokenCodes> kTokenCodes = {{
    // token             value                first order          second order
    {Operation::One,      {1, kValueOne},      {1, kFirstOne},      {1, kSecondOne}},
    {Operation::Pi,       {1, kValuePi},       {1, kFirstPi},       {1, kSecondPi}},
    {Operation::Add,      {0, kValueAdd},      {1, kFirstAdd},      {1, kSecondAdd}},
    {Operation::Subtract, {0, kValueSubtract}, {1, kFirstSubtract}, {1, kSecondSubtract}},
    {Operation::Multiply, {0, kValueMultiply}, {2, kFirstMultiply}, {3, kSecondMultiply}},
    {Operation::Divide,   {1, kValueDivide},   {2, kFirstDivide},   {3, kSecondDivide}},
    {Operation::Negate,   {0, kValueNegate},   {1, kFirstNegate},   {1, kSecondNegate}},
    {Operation::Min,      {0, kValueMin},      {1, kFirstMin},      {1, kSecondMin}},
    {Operation::Max,      {0, kValueMax},      {1, kFirstMax},      {1, kSecondMax}},
    {Function::Cos,       {1, kValueCos},      {2, kFirstCos},      {3, kSecondCos}},
    {Function::Sin,       {1, kValueSin},      {2, kFirstSin},      {3, kSecondSin}},
    {Function::Exp,       {2, kValueExp},      {2, kFirstExp},      {2, kSecondExp}},
    {Function::Sqr,       {0, kValueSqr},      {2, kFirstSqr},      {3, kSecondSqr}},
    {Function::Sqrt,      {1, kValueSqrt},     {2, kFirstSqrt},     {3, kSecondSqrt}},
    {Function::Ln,        {1, kValueLn},       {2, kFirstLn},       {3, kSecondLn}},
    {Function::Tan,       {1, kValueTan},      {2, kFirstTan},      {3, kSecondTan}},
    {Function::Sinh,      {2, kValueSinh},     {2, kFirstSinh},     {3, kSecondSinh}},
    {Function::Cosh,      {2, kValueCosh},     {2, kFirstCosh},     {3, kSecondCosh}},
    {Function::Tanh,      {2, kValueTanh},     {2, kFirstTanh},     {3, kSecondTanh}},
    {Function::Arcsin,    {2, kValueArcsin},   {2, kFirstArcsin},   {3, kSecondArcsin}},
    {Function::Arccos,    {2, kValueArccos},   {2, kFirstArccos},   {3, kSecondArccos}},
    {Function::Arctan,    {1, kValueArctan},   {2, kFirstArctan},   {3, kSecondArctan}},
    {Function::Abs,       {0, kValueAbs},      {2, kFirstAbs},      {1, kSecondAbs}},
    {Function::Cot,       {2, kValueCot},      {2, kFirstCot},      {3, kSecondCot}},
    {Function::Arccosh,   {2, kValueArccosh},  {2, kFirstArccosh},  {3, kSecondArccosh}},
    {Function::Arctanh,   {2, kValueArctanh},  {2, kFirstArctanh},  {3, kSecondArctanh}},
    {Function::Arcsinh,   {2, kValueArcsinh},  {2, kFirstArcsinh},  {3, kSecondArcsinh}},
    {Function::Cbrt,      {2, kValueCbrt},     {2, kFirstCbrt},     {3, kSecondCbrt}},
}};
// RowFor never looks at Token, so without this check two swapped rows would silently exchange
// their code.
static_assert(OneRowPerToken(kTokenCodes), "one row per TokenRow, in its order");

namespace {

// The power's sign takes two registers beyond a and b.
constexpr TokenCodes kPowerLogarithmCodes = {
    Function::Ln, {2, kValuePowerLogarithm}, {2, kFirstPowerLogarithm}, {3, kSecondPowerLogarithm}};
// An odd power's sign takes one register, as the logarithm after it does.
constexpr TokenCodes kOddPowerLogarithmCodes = {
    Function::Ln, {1, kValueOddPowerLogarithm}, {2, kFirstOddPowerLogarithm}, {3, kSecondOddPowerLogarithm}};
constexpr TokenCodes kPowerExponentialCodes = {
    Function::Exp, {2, kValuePowerExponential}, {2, kFirstPowerExponential}, {2, kSecondPowerExponential}};

}  // namespace

const TokenCodes& CodesOf(const PostfixToken& token) {
    switch (token.Power) {
    case PowerPart::Logarithm: return kPowerLogarithmCodes;
    case PowerPart::OddLogarithm: return kOddPowerLogarithmCodes;
    case PowerPart::Exponential: return kPowerExponentialCodes;
    case PowerPart::None: break;
    }
    return RowFor(kTokenCodes, token.Row);
}

}  // namespace vantorel
