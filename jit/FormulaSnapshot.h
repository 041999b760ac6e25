#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "common/ByteArray.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/CodeBuffer.h"

namespace vantorel {

// The three codes of a formula, in the order they are compiled.
enum class TCodeOrder { Value, FirstOrder, SecondOrder };
inline constexpr std::size_t kCodeOrders = 3;

// One formula as every thread that evaluates it shares it: what the parser
// made of it and, once compiled, its value, first-order and second-order
// code, generated over the snapshot's own table. Nothing runs these bytes
// where they are: each evaluator maps a copy of them over a table of its
// own (TEvaluatorBytes_64::LoadFrom), so a snapshot does not change once
// compiled, and it is compiled once however many threads, traces and
// drawings use it.
class TFormulaSnapshot {
public:
    // Takes the parser's last result, a formula in the two variables x and
    // y, and checks that its codes can be compiled (CheckCompilable); it is
    // not compiled yet. Throws Error with the message compiling would give.
    explicit TFormulaSnapshot(const TFunctionParserBytes_64& parser);
    TFormulaSnapshot(const TFormulaSnapshot&) = delete;
    TFormulaSnapshot& operator=(const TFormulaSnapshot&) = delete;

    // Compiles the codes not compiled yet, in TCodeOrder. One thread at a
    // time compiles; another that asks meanwhile waits for it and finds its
    // codes. Returns false when `cancel` was set before the codes were
    // complete (a later call goes on with the code that was being
    // compiled), true once they are.
    bool Compile(const std::atomic<bool>* cancel = nullptr) const;

    // Compile has returned true, on any thread.
    bool Compiled() const { return Complete.load(std::memory_order_acquire); }

    // Once Compiled: one of the codes.
    const CodeBytes& Code(TCodeOrder order) const { return *Codes[static_cast<std::size_t>(order)]; }

    // The parse: the constant table with every parameter 0 and the working
    // cells, where they begin, and what the formula reads.
    const std::vector<double> ConstTable;
    const std::int32_t DerivBase;
    const std::int32_t Deriv2Base;
    const std::int32_t NumVars;
    const std::int32_t NumParams;
    const ByteArray PostfixCode;
    const LetterSet UsedLetters;

private:
    mutable std::mutex CompileLock;
    // Under CompileLock until Complete is set; read-only after.
    mutable std::array<std::optional<CodeBytes>, kCodeOrders> Codes;
    mutable std::atomic<bool> Complete{false};
};

// Snapshots whose compilation has ended, in the whole process and on the
// calling thread: what tests and benchmarks count compilations by.
std::int64_t SnapshotsCompiled();
std::int64_t SnapshotsCompiledOnThisThread();

}  // namespace vantorel
