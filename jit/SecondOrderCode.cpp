#include "jit/SecondOrderCode.h"

#include "jit/DerivativeCode.h"
#include "jit/OperandLoads.h"
#include "jit/SecondOrderTemplates.h"

namespace vantorel {

namespace {

using namespace derivative;

// The second-order mapping is this much longer than its code's upper bound:
// a fixed allowance of the size pass, which counts no template's bytes.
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

std::optional<CodeBytes> GenerateSecondOrderCode(const CodeSource& source, const std::atomic<bool>* cancel) {
    return GenerateDerivativeCode(source, kSecondOrderTables, cancel);
}

}  // namespace vantorel
