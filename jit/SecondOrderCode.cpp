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

constexpr TemplateView kSeedStores[] = {kStoreSeed, kStoreSecondSeed};

constexpr DerivativeTables kSecondOrderTables{
    &TokenCodes::SecondOrder, kSeedStores, kSecondZeroDerivatives, {AppendCellLoad, kLongLoad}, kExtraSize};

}  // namespace

std::int32_t SizeSecondOrderCode(const CodeSource& source) {
    return SizeDerivativeCode(source, kSecondOrderTables);
}

void CompileSecondOrderCode(const CodeSource& source, CodeBuffer& buffer, CodeEntry& entry) {
    CompileDerivativeCode(source, kSecondOrderTables, buffer, entry);
}

}  // namespace vantorel
