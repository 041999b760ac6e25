#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "jit/EvaluatorBytes_64_Linux.h"
#include "jit/FirstOrderCode.h"
#include "jit/FormulaSnapshot.h"
#include "jit/Generator.h"
#include "jit/SecondOrderCode.h"
#include "jit/ValueCode.h"
#include "tests/support/MessageOf.h"

namespace vantorel::testing {
namespace {

// The imm64 of movabs rax, after the prologue, as the code corpus has it.
constexpr std::size_t kTableAddress = 16;
constexpr std::size_t kAddressLength = 8;

std::shared_ptr<const TFormulaSnapshot> SnapshotOf(const std::string& formula) {
    TFunctionParserBytes_64 parser;
    parser.Parse(formula, "xy", "pqrstuv");
    return std::make_shared<const TFormulaSnapshot>(parser);
}

// Every byte of a code's mapping.
ByteArray MappedBytes(const CodeBuffer& buffer) { return ByteArray(buffer.Mapping, buffer.Mapping + buffer.Size); }

std::uintptr_t EmbeddedTable(const ByteArray& code) {
    std::uint64_t address = 0;
    std::memcpy(&address, code.data() + kTableAddress, kAddressLength);
    return static_cast<std::uintptr_t>(address);
}

ByteArray WithoutTableAddress(ByteArray code) {
    std::fill_n(code.begin() + kTableAddress, kAddressLength, Byte{0});
    return code;
}

std::uintptr_t AddressOf(const std::vector<double>& table) { return reinterpret_cast<std::uintptr_t>(table.data()); }

using TCompile = void (*)(const CodeSource& source, CodeBuffer& buffer, CodeEntry& entry);

struct CodeOfKind {
    const char* Name;
    CodeBuffer TEvaluatorBytes_64::*Buffer;
    TCompile Compile;
};

const CodeOfKind kKinds[] = {
    {"value", &TEvaluatorBytes_64::ValueBuffer, CompileValueCode},
    {"first order", &TEvaluatorBytes_64::FirstOrderBuffer, CompileFirstOrderCode},
    {"second order", &TEvaluatorBytes_64::SecondOrderBuffer, CompileSecondOrderCode},
};

// What compiling the evaluator's formula over its table gives, kind by kind.
ByteArray CompiledOver(const TEvaluatorBytes_64& evaluator, const CodeOfKind& kind) {
    const CodeSource source{evaluator.PostfixCode, evaluator.ConstTable.data(), evaluator.NumVars, evaluator.DerivBase,
                            evaluator.Deriv2Base};
    CodeBuffer buffer;
    CodeEntry entry;
    kind.Compile(source, buffer, entry);
    ByteArray bytes = MappedBytes(buffer);
    ReleaseCode(buffer, entry);
    return bytes;
}

// A chain of `powers` general powers x^y^...^y, which the parser stacks
// one exponent deeper each.
std::string PowerChain(int powers) {
    std::string text = "x";
    for (int k = 0; k < powers; ++k) text += "^y";
    return text;
}

TEST(FormulaSnapshot, AThreadsCopyIsItsOriginalButForTheTableAddress) {
    // Numbers and parameters, functions and powers, and values spilled
    // from the registers into the frame.
    const char* const formulas[] = {"x^2+y^2-1", "sin(p x)+cos(q y)-1.5e-3 t", "(x-y)^5/(1+exp(x y))-sqrt(|x|)",
                                    "x^y^y^y^y^y^y^y^y^y^y^y+y"};
    for (const char* const formula : formulas) {
        TEvaluatorBytes_64 original;
        original.LoadFrom(SnapshotOf(formula));
        const double values[] = {0.3, 0.7, 0.5, 0.2, 0.9, 0.4, 0.6};
        original.SetParameters(values);
        TEvaluatorBytes_64 copy;
        copy.LoadCopyOf(original);
        ASSERT_NE(copy.ConstTable.data(), original.ConstTable.data());
        EXPECT_EQ(copy.ConstTable, original.ConstTable) << formula;
        for (const CodeOfKind& kind : kKinds) {
            const ByteArray originalBytes = MappedBytes(original.*kind.Buffer);
            const ByteArray copyBytes = MappedBytes(copy.*kind.Buffer);
            EXPECT_EQ(EmbeddedTable(originalBytes), AddressOf(original.ConstTable)) << formula << ", " << kind.Name;
            EXPECT_EQ(EmbeddedTable(copyBytes), AddressOf(copy.ConstTable)) << formula << ", " << kind.Name;
            EXPECT_EQ(WithoutTableAddress(copyBytes), WithoutTableAddress(originalBytes)) << formula << ", " << kind.Name;
            // Byte for byte what compiling over the copy's own table gives.
            EXPECT_EQ(copyBytes, CompiledOver(copy, kind)) << formula << ", " << kind.Name;
        }
        for (const std::array<double, 2> point : {std::array<double, 2>{0.5, 1.5}, {-2, 0.25}}) {
            EXPECT_EQ(copy.Value(point), original.Value(point)) << formula;
            std::array<double, 2> copyGradient{}, originalGradient{};
            copy.EvalGradient(copyGradient, point);
            original.EvalGradient(originalGradient, point);
            EXPECT_EQ(copyGradient, originalGradient) << formula;
        }
    }
}

TEST(FormulaSnapshot, IsCompiledOnceForAllTheEvaluatorsThatLoadIt) {
    const auto snapshot = SnapshotOf("x+p");
    EXPECT_FALSE(snapshot->Compiled());
    const std::int64_t before = SnapshotsCompiled();
    std::array<TEvaluatorBytes_64, 8> evaluators;
    std::vector<std::thread> threads;
    for (std::size_t n = 0; n < evaluators.size(); ++n)
        threads.emplace_back([&, n] {
            evaluators[n].LoadFrom(snapshot);
            const double p[] = {static_cast<double>(n)};
            evaluators[n].SetParameters(p);
        });
    for (std::thread& thread : threads) thread.join();
    TEvaluatorBytes_64 copy;
    copy.LoadCopyOf(evaluators[3]);
    EXPECT_TRUE(snapshot->Compiled());
    EXPECT_EQ(SnapshotsCompiled() - before, 1);
    // Each over a table of its own.
    for (std::size_t n = 0; n < evaluators.size(); ++n)
        EXPECT_EQ(evaluators[n].Value({1, 0}), 1.0 + static_cast<double>(n)) << n;
    EXPECT_EQ(copy.Value({1, 0}), 4);
}

TEST(FormulaSnapshot, ACancelledCompilationGoesOnWhenAskedAgain) {
    const auto snapshot = SnapshotOf(PowerChain(1000));
    const std::int64_t before = SnapshotsCompiled();
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(snapshot->Compile(&cancel));
    EXPECT_FALSE(snapshot->Compiled());
    EXPECT_EQ(SnapshotsCompiled(), before);
    EXPECT_TRUE(snapshot->Compile());
    EXPECT_EQ(SnapshotsCompiled() - before, 1);
    TEvaluatorBytes_64 evaluator;
    evaluator.LoadFrom(snapshot);
    EXPECT_EQ(SnapshotsCompiled() - before, 1);
    for (const CodeOfKind& kind : kKinds)
        EXPECT_EQ(MappedBytes(evaluator.*kind.Buffer), CompiledOver(evaluator, kind)) << kind.Name;
}

// What compiling the three codes of the parse throws: its first message.
std::string CompileMessage(const std::string& formula) {
    TFunctionParserBytes_64 parser;
    parser.Parse(formula, "xy", "pqrstuv");
    const CodeSource source{parser.PostfixCode, parser.ConstTable.data(), parser.NumVars, parser.LastCell,
                            parser.MidWorkCell};
    for (const CodeOfKind& kind : kKinds) {
        CodeBuffer buffer;
        CodeEntry entry;
        const std::string message = MessageOf([&] { kind.Compile(source, buffer, entry); });
        ReleaseCode(buffer, entry);
        if (!message.empty()) return message;
    }
    return "";
}

// A parse whose code would not compile is refused when its snapshot is
// made, with compiling's message, so that the formula is refused before
// any thread compiles it; near the limit, exactly where compiling fails.
TEST(FormulaSnapshot, RefusesAParseExactlyWhereCompilingItWouldFail) {
    const struct {
        int Powers;
        bool Compiles;
    } cases[] = {{4000, true}, {4090, true}, {4100, true}, {4103, false}, {4105, false}, {4110, false}, {5000, false}};
    for (const auto& c : cases) {
        const std::string formula = PowerChain(c.Powers);
        const std::string expected = CompileMessage(formula);
        EXPECT_EQ(expected.empty(), c.Compiles) << c.Powers << ": " << expected;
        EXPECT_EQ(MessageOf([&] { SnapshotOf(formula); }), expected) << c.Powers;
    }
    EXPECT_EQ(CompileMessage(PowerChain(5000)), ETooDeep);
}

}  // namespace
}  // namespace vantorel::testing
