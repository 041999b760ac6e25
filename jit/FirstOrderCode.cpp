#include "jit/FirstOrderCode.h"

#include "jit/DerivativeCode.h"
#include "jit/FirstOrderTemplates.h"
#include "jit/OperandLoads.h"

namespace vantorel {

namespace {

using namespace derivative;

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

std::optional<CodeBytes> GenerateFirstOrderCode(const CodeSource& source, const std::atomic<bool>* cancel) {
    return GenerateDerivativeCode(source, kFirstOrderTables, cancel);
}

}  // namespace vantorel
