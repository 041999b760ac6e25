#include "jit/FormulaSnapshot.h"

#include "common/Error.h"
#include "jit/CompilableCheck.h"
#include "jit/FirstOrderCode.h"
#include "formula/PostfixReader.h"
#include "jit/SecondOrderCode.h"
#include "jit/ValueCode.h"

namespace vantorel {

namespace {

constexpr const char* ENotTwoVariables = "The evaluator takes formulas in two variables";

constexpr std::int32_t kVariables = 2;

std::atomic<std::int64_t> CompiledInProcess{0};
thread_local std::int64_t CompiledOnThread = 0;

// The table of a parse that an evaluator can run over: two variables, and
// room for both blocks of working cells, which the derivative codes write.
const std::vector<double>& CheckedTable(const TFunctionParserBytes_64& parser) {
    if (parser.NumVars != kVariables) throw Error(ENotTwoVariables);
    const std::size_t workingEnd = static_cast<std::size_t>(2 * parser.MidWorkCell - parser.LastCell);
    if (parser.ConstTable.size() <= workingEnd) throw Error(EFailedAnalysis);
    return parser.ConstTable;
}

using TGenerate = std::optional<CodeBytes> (*)(const CodeSource& source, const std::atomic<bool>* cancel);
constexpr std::array<TGenerate, kCodeOrders> kGenerators = {GenerateValueCode, GenerateFirstOrderCode,
                                                            GenerateSecondOrderCode};

}  // namespace

TFormulaSnapshot::TFormulaSnapshot(const TFunctionParserBytes_64& parser)
    : ConstTable(CheckedTable(parser)),
      DerivBase(parser.LastCell),
      Deriv2Base(parser.MidWorkCell),
      NumVars(parser.NumVars),
      NumParams(parser.NumParams),
      PostfixCode(parser.PostfixCode),
      UsedLetters(parser.UsedLetters) {
    CheckCompilable({PostfixCode, ConstTable.data(), NumVars, DerivBase, Deriv2Base});
}

bool TFormulaSnapshot::Compile(const std::atomic<bool>* cancel) const {
    if (Compiled()) return true;
    const std::lock_guard<std::mutex> guard(CompileLock);
    if (Compiled()) return true;
    const CodeSource source{PostfixCode, ConstTable.data(), NumVars, DerivBase, Deriv2Base};
    for (std::size_t order = 0; order < kCodeOrders; ++order) {
        if (Codes[order]) continue;
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return false;
        Codes[order] = kGenerators[order](source, cancel);
        if (!Codes[order]) return false;
    }
    Complete.store(true, std::memory_order_release);
    ++CompiledInProcess;
    ++CompiledOnThread;
    return true;
}

std::int64_t SnapshotsCompiled() { return CompiledInProcess.load(); }

std::int64_t SnapshotsCompiledOnThisThread() { return CompiledOnThread; }

}  // namespace vantorel
