#include "jit/SecondOrderCode.h"

#include "jit/DerivativeCode.h"
#include "jit/OperandLoads.h"
#include "jit/SecondOrderTemplates.h"

namespace vantorel {

namespace {

using namespace derivative;

// With the templates around their loads an operand reserves 16 bytes for `1`
// and `p`, 21 for a variable and 20 for a parameter or a number, both in the
// long form.
static_assert(kSecondOne.Bytes.size() == 16 && kSecondPi.Bytes.size() == 16);
static_assert(kShortLoad + kStoreSeed.Bytes.size() + kShortLoad + kStoreSecondSeed.Bytes.size() +
                  kShortLoad == 21);
static_assert(kSecondZeroDerivatives.Bytes.size() + kLongLoad == 20);

// The second-order mapping is this much longer than its code's upper bound.
constexpr std::int32_t kExtraSize = 54;

constexpr TokenTable<DerivativeTokenCode> kSecondOrderTokens = {{
    {TokenRow::One, 1, kSecondOne},
    {TokenRow::Pi, 1, kSecondPi},
    {TokenRow::Add, 1, kSecondAdd},
    {TokenRow::Subtract, 1, kSecondSubtract},
    {TokenRow::Multiply, 3, kSecondMultiply},
    {TokenRow::Divide, 3, kSecondDivide},
    {TokenRow::Negate, 1, kSecondNegate},
    {TokenRow::Cos, 3, kSecondCos},
    {TokenRow::Sin, 3, kSecondSin},
    {TokenRow::Exp, 2, kSecondExp},
    {TokenRow::Sqr, 3, kSecondSqr},
    {TokenRow::Sqrt, 3, kSecondSqrt},
    {TokenRow::Ln, 3, kSecondLn},
    {TokenRow::Tan, 3, kSecondTan},
    {TokenRow::Sinh, 3, kSecondSinh},
    {TokenRow::Cosh, 3, kSecondCosh},
    {TokenRow::Tanh, 3, kSecondTanh},
    {TokenRow::Arcsin, 3, kSecondArcsin},
    {TokenRow::Arccos, 3, kSecondArccos},
    {TokenRow::Arctan, 3, kSecondArctan},
    {TokenRow::Abs, 1, kSecondAbs},
    {TokenRow::Cot, 3, kSecondCot},
    {TokenRow::Arccosh, 3, kSecondArccosh},
    {TokenRow::Arctanh, 3, kSecondArctanh},
    {TokenRow::Arcsinh, 3, kSecondArcsinh},
}};
static_assert(OneRowPerToken(kSecondOrderTokens), "one row per TokenRow, in its order");

constexpr TemplateView kSeedStores[] = {kStoreSeed, kStoreSecondSeed};

constexpr DerivativeTables kSecondOrderTables{
    kSecondOrderTokens, kSeedStores, kSecondZeroDerivatives, {AppendCellLoad, kLongLoad}, kExtraSize};

}  // namespace

std::int32_t SizeSecondOrderCode(const CodeSource& source) {
    return SizeDerivativeCode(source, kSecondOrderTables);
}

void CompileSecondOrderCode(const CodeSource& source, CodeBuffer& buffer, CodeEntry& entry) {
    CompileDerivativeCode(source, kSecondOrderTables, buffer, entry);
}

}  // namespace vantorel
