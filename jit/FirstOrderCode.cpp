#include "jit/FirstOrderCode.h"

#include "jit/DerivativeCode.h"
#include "jit/FirstOrderTemplates.h"
#include "jit/OperandLoads.h"

namespace vantorel {

namespace {

using namespace derivative;

// With the templates around their loads an operand reserves 10 bytes for `1`
// and `p`, 12 for a variable, 11 for a parameter (in the d8 form) and 14 for
// a number.
static_assert(kFirstOne.Bytes.size() == 10 && kFirstPi.Bytes.size() == 10);
static_assert(kShortLoad + kStoreSeed.Bytes.size() + kShortLoad == 12);
static_assert(kFirstZeroDerivative.Bytes.size() + kShortLoad == 11);
static_assert(kFirstZeroDerivative.Bytes.size() + kLongLoad == 14);

constexpr TokenTable<DerivativeTokenCode> kFirstOrderTokens = {{
    {TokenRow::One, 1, kFirstOne},
    {TokenRow::Pi, 1, kFirstPi},
    {TokenRow::Add, 1, kFirstAdd},
    {TokenRow::Subtract, 1, kFirstSubtract},
    {TokenRow::Multiply, 2, kFirstMultiply},
    {TokenRow::Divide, 2, kFirstDivide},
    {TokenRow::Negate, 1, kFirstNegate},
    {TokenRow::Cos, 2, kFirstCos},
    {TokenRow::Sin, 2, kFirstSin},
    {TokenRow::Exp, 2, kFirstExp},
    {TokenRow::Sqr, 2, kFirstSqr},
    {TokenRow::Sqrt, 2, kFirstSqrt},
    {TokenRow::Ln, 2, kFirstLn},
    {TokenRow::Tan, 2, kFirstTan},
    {TokenRow::Sinh, 2, kFirstSinh},
    {TokenRow::Cosh, 2, kFirstCosh},
    {TokenRow::Tanh, 2, kFirstTanh},
    {TokenRow::Arcsin, 2, kFirstArcsin},
    {TokenRow::Arccos, 2, kFirstArccos},
    {TokenRow::Arctan, 2, kFirstArctan},
    {TokenRow::Abs, 2, kFirstAbs},
    {TokenRow::Cot, 2, kFirstCot},
    {TokenRow::Arccosh, 2, kFirstArccosh},
    {TokenRow::Arctanh, 2, kFirstArctanh},
    {TokenRow::Arcsinh, 2, kFirstArcsinh},
}};
static_assert(OneRowPerToken(kFirstOrderTokens), "one row per TokenRow, in its order");

constexpr TemplateView kSeedStores[] = {kStoreSeed};

constexpr DerivativeTables kFirstOrderTables{
    kFirstOrderTokens, kSeedStores, kFirstZeroDerivative, {AppendNearCellLoad, kShortLoad}, 0};

}  // namespace

std::int32_t SizeFirstOrderCode(const CodeSource& source) {
    return SizeDerivativeCode(source, kFirstOrderTables);
}

void CompileFirstOrderCode(const CodeSource& source, CodeBuffer& buffer, CodeEntry& entry) {
    CompileDerivativeCode(source, kFirstOrderTables, buffer, entry);
}

}  // namespace vantorel
