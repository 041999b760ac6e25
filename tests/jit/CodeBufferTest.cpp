/*
 * Follows the mapping of generated code through its life: compiled, sealed as executable, replaced
 * by a recompilation and released. The process's own memory map is the witness, so a leaked or
 * writable page shows up even when the formulas still compute correctly. The failure cases check
 * what CodeBuffer and CodeEntry hold after an Error, since a caller may go on using or releasing
 * them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "CompiledFormula.h"
#include "PostfixBuilder.h"
#include "ProcessMaps.h"
#include "X87State.h"
#include "common/Error.h"
#include "formula/InfByteArrays.h"
#include "jit/ValueCode.h"

namespace vantorel::testing {
namespace {

const std::uint64_t kPage = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));

TEST(CodeBuffer, CompiledCodeIsExecutableAndNeverWritable) {
    const CompiledFormula formula(Join({kX, kY, Tokens("+")}), MakeTable());
    const MappingReport report = ReadProcessMaps(formula.Buffer.Mapping);
    EXPECT_EQ(report.PermissionsAt, "r-xp");
    EXPECT_FALSE(report.AnyWritableExecutable);
    EXPECT_EQ(formula.Entry.Code, reinterpret_cast<GeneratedCode>(formula.Buffer.Mapping));
    EXPECT_EQ(formula.Entry.Data, nullptr);
    EXPECT_EQ(formula({2.0, 3.0}), 5.0);
    // The formula is const, so the write goes through a copy of its buffer. A sealed window must
    // refuse the byte with an Error, as storing into an r-xp page would crash the process.
    CodeBuffer sealed = formula.Buffer;
    EXPECT_THROW(WriteByte(sealed.Window, 0x90), Error);
}

TEST(CodeBuffer, RecompilingKeepsExactlyOneMappingPerCode) {
    const std::vector<double> table = MakeTable();
    const ByteArray postfix = Join({kX, Tokens("D"), kY, Tokens("D+")});
    // The process may already hold anonymous executable pages, so only the growth over this count
    // is compared.
    const std::uint64_t before = ReadProcessMaps().AnonymousExecutableBytes;
    CodeBuffer first, second;
    CodeEntry firstEntry, secondEntry;
    for (int round = 0; round < 5; ++round) {
        CompileValueCode({postfix, table.data(), 2}, first, firstEntry);
        CompileValueCode({postfix, table.data(), 2}, second, secondEntry);
        const MappingReport report = ReadProcessMaps();
        // Two codes of one page each must stay at two pages in every round; a recompilation that
        // kept its old mapping would add a page each time.
        EXPECT_EQ(report.AnonymousExecutableBytes - before, 2 * kPage) << "round " << round;
        EXPECT_FALSE(report.AnyWritableExecutable);
        const double point[] = {3.0, 4.0};
        EXPECT_EQ(firstEntry(point, 1), 25.0);
        EXPECT_EQ(secondEntry(point, 1), 25.0);
        EXPECT_TRUE(X87StackIsEmpty());
    }
    ReleaseCode(first, firstEntry);
    ReleaseCode(second, secondEntry);
    EXPECT_EQ(ReadProcessMaps().AnonymousExecutableBytes, before);
    EXPECT_EQ(first.Mapping, nullptr);
    EXPECT_EQ(firstEntry.Code, nullptr);
}

TEST(CodeBuffer, FailedCompilationReleasesTheOldCodeAndLeavesTheEntryNull) {
    const std::vector<double> table = MakeTable();
    const std::uint64_t before = ReadProcessMaps().AnonymousExecutableBytes;
    CodeBuffer buffer;
    CodeEntry entry;
    CompileValueCode({kX, table.data(), 2}, buffer, entry);
    // The "^" token is what makes compilation throw here. Because the count was taken before the
    // first compilation, the last check covers the old code as well as the failed one.
    const ByteArray power = Join({kX, kY, Tokens("^")});
    EXPECT_THROW(CompileValueCode({power, table.data(), 2}, buffer, entry), Error);
    EXPECT_EQ(entry.Code, nullptr);
    EXPECT_EQ(buffer.Mapping, nullptr);
    EXPECT_EQ(ReadProcessMaps().AnonymousExecutableBytes, before);
}

TEST(CodeBuffer, RefusedUnmapThrowsAndKeepsTheCode) {
    const std::vector<double> table = MakeTable();
    CodeBuffer buffer;
    CodeEntry entry;
    CompileValueCode({kX, table.data(), 2}, buffer, entry);
    Byte* const mapping = buffer.Mapping;
    buffer.Mapping = mapping + 1;  // munmap refuses an address off a page boundary
    try {
        ReleaseCode(buffer, entry);
        ADD_FAILURE() << "no exception";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Bad integral sintax");
    }
    EXPECT_EQ(buffer.Mapping, mapping + 1);
    EXPECT_EQ(buffer.Size, 40);
    EXPECT_EQ(entry.Code, reinterpret_cast<GeneratedCode>(mapping));
    // With the true address back, the code can still run and the final release can unmap it;
    // otherwise the page would stay mapped and disturb later counts.
    buffer.Mapping = mapping;
    const double point[] = {7.5};
    EXPECT_EQ(entry(point, 0), 7.5);
    EXPECT_TRUE(X87StackIsEmpty());
    ReleaseCode(buffer, entry);
}

TEST(CodeBuffer, RefusedMappingThrowsWithoutRecordingAnAddress) {
    CodeBuffer buffer;
    // The system refuses a mapping of length zero. Null pointers afterwards mean that a later
    // ReleaseCode has nothing to unmap.
    EXPECT_THROW(OpenCode(buffer, 0), Error);
    EXPECT_EQ(buffer.Mapping, nullptr);
    EXPECT_EQ(buffer.Window.Data, nullptr);
}

TEST(CodeBuffer, ReleasingNothingOnlyClearsTheEntry) {
    CodeBuffer buffer;
    // Any non-null address will do here, as the entry is never called.
    CodeEntry entry{reinterpret_cast<GeneratedCode>(&entry), nullptr};
    ReleaseCode(buffer, entry);
    EXPECT_EQ(entry.Code, nullptr);
}

}  // namespace
}  // namespace vantorel::testing
