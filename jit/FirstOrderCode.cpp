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

constexpr TemplateView kSeedStores[] = {kStoreSeed};

constexpr DerivativeTables kFirstOrderTables{
    &TokenCodes::FirstOrder, kSeedStores, kFirstZeroDerivative, {AppendNearCellLoad, kShortLoad}, 0};

}  // namespace

std::int32_t SizeFirstOrderCode(const CodeSource& source) {
    return SizeDerivativeCode(source, kFirstOrderTables);
}

void CompileFirstOrderCode(const CodeSource& source, CodeBuffer& buffer, CodeEntry& entry) {
    CompileDerivativeCode(source, kFirstOrderTables, buffer, entry);
}

}  // namespace vantorel
