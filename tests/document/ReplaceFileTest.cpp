#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <exception>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/AtomicFile.h"
#include "document/TemporaryFolder.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Sets the process's umask for one test and puts the old one back.
class TUmask {
public:
    explicit TUmask(mode_t mask) : Old(::umask(mask)) {}
    TUmask(const TUmask&) = delete;
    TUmask& operator=(const TUmask&) = delete;
    ~TUmask() { ::umask(Old); }

private:
    const mode_t Old;
};

// Runs body(thread number) on `count` threads at once; the first failure a
// thread throws is rethrown here once all have ended.
template <typename Body>
void OnThreads(int count, const Body& body) {
    std::vector<std::thread> threads;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    for (int t = 0; t < count; ++t)
        threads.emplace_back([&, t] {
            try {
                body(t);
            } catch (...) {
                failures[static_cast<std::size_t>(t)] = std::current_exception();
            }
        });
    for (std::thread& thread : threads) thread.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

constexpr int kThreads = 6;

// Files in memory reach their disk at once, so that many saves meet in a
// short test.
const std::filesystem::path kMemoryFolder = std::filesystem::exists("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();

// A new file gets the mode any new file would get, however many threads
// save at once; and saving never changes the mode that a file the rest of
// the program creates at the same moment gets, nor the umask afterwards.
TEST(ReplaceFile, SavesOnManyThreadsGiveNewFilesTheUmasksModeAndLeaveTheUmask) {
    constexpr mode_t kMask = 027;
    constexpr mode_t kNewFileMode = 0666 & ~kMask;
    constexpr int kSavesPerThread = 2000;
    constexpr int kBystanders = 2;
    TTemporaryFolder folder(kMemoryFolder);
    const TUmask mask(kMask);
    std::atomic<int> saving = kThreads;
    std::atomic<int> bystanderFiles = 0;
    std::atomic<int> wrongBystanderModes = 0;
    // The bystanders create files of their own, as a thread that writes its
    // settings would.
    const auto bystander = [&](int b) {
        const std::string name = folder.File("bystander-" + std::to_string(b));
        while (saving.load() > 0) {
            const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            ASSERT_GE(descriptor, 0);
            struct stat status {};
            ASSERT_EQ(::fstat(descriptor, &status), 0);
            ::close(descriptor);
            ::unlink(name.c_str());
            ++bystanderFiles;
            if ((status.st_mode & 07777) != kNewFileMode) ++wrongBystanderModes;
        }
    };
    std::vector<std::thread> bystanders;
    for (int b = 0; b < kBystanders; ++b) bystanders.emplace_back(bystander, b);
    // Each file is looked at and removed at once, so that the folder stays small.
    std::atomic<int> wrongModes = 0;
    OnThreads(kThreads, [&](int t) {
        const std::string name = folder.File(std::to_string(t) + ".vtl");
        for (int n = 0; n < kSavesPerThread; ++n) {
            ReplaceFile(name, "content");
            struct stat status {};
            if (::stat(name.c_str(), &status) != 0 || (status.st_mode & 07777) != kNewFileMode) ++wrongModes;
            ::unlink(name.c_str());
        }
        --saving;
    });
    for (std::thread& thread : bystanders) thread.join();
    const mode_t after = ::umask(kMask);
    EXPECT_EQ(after, kMask);
    EXPECT_EQ(wrongModes.load(), 0);
    EXPECT_GT(bystanderFiles.load(), 0);
    EXPECT_EQ(wrongBystanderModes.load(), 0);
    EXPECT_TRUE(Entries(folder.Path).empty());
}

// Saves of one name at the same moment: each writes a file of its own, so
// every one succeeds, a reader only ever sees one writer's whole content,
// and no temporary file stays behind.
TEST(ReplaceFile, WritersOfOneNameAtOnceAllSucceedAndNeverMix) {
    constexpr int kSavesPerThread = 150;
    constexpr std::size_t kContentBytes = 64 * 1024;
    TTemporaryFolder folder(kMemoryFolder);
    const std::string name = folder.File("page.png");
    std::set<std::string> contents;
    for (int t = 0; t < kThreads; ++t) contents.insert(std::string(kContentBytes, static_cast<char>('a' + t)));
    ReplaceFile(name, *contents.begin());

    std::atomic<int> writing = kThreads;
    std::atomic<int> failedSaves = 0;
    int readings = 0;
    int mixedReadings = 0;
    std::thread reader([&] {
        while (writing.load() > 0) {
            ++readings;
            if (contents.count(ReadBytes(name)) == 0) ++mixedReadings;
        }
    });
    OnThreads(kThreads, [&](int t) {
        const std::string content(kContentBytes, static_cast<char>('a' + t));
        for (int n = 0; n < kSavesPerThread; ++n) {
            try {
                ReplaceFile(name, content);
            } catch (const std::exception&) {
                ++failedSaves;
            }
        }
        --writing;
    });
    reader.join();
    EXPECT_EQ(failedSaves.load(), 0);
    EXPECT_GT(readings, 0);
    EXPECT_EQ(mixedReadings, 0);
    EXPECT_EQ(contents.count(ReadBytes(name)), 1u);
    EXPECT_EQ(Entries(folder.Path), std::set<std::string>{"page.png"});
}

// A killed save leaves its temporary file, which no one holds any more: the
// next save removes it. One that another save still writes, and so holds,
// is left to that save.
TEST(ReplaceFile, TakesOverTheTemporaryFileOfAKilledSaveButNotOfARunningOne) {
    TTemporaryFolder folder;
    const std::string name = folder.File("curve.vtl");
    WriteBytes(folder.File(".curve.vtl.saving.Ab12Cd"), "half a document");
    WriteBytes(folder.File(".curve.vtl.saving"), "half a document of an older version");
    const std::string running = folder.File(".curve.vtl.saving.Xy34Zw");
    WriteBytes(running, "a document being written");
    const int held = ::open(running.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ReplaceFile(name, "the document");
    ::close(held);
    EXPECT_EQ(ReadBytes(name), "the document");
    EXPECT_EQ(Entries(folder.Path), (std::set<std::string>{".curve.vtl.saving.Xy34Zw", "curve.vtl"}));
    // Once its writer is gone, the next save takes it over too.
    ReplaceFile(name, "the document again");
    EXPECT_EQ(Entries(folder.Path), std::set<std::string>{"curve.vtl"});
}

// Only names of the temporary files' pattern are taken for leftovers.
TEST(ReplaceFile, LeavesFilesOfOtherNamesBesideIt) {
    TTemporaryFolder folder;
    const std::set<std::string> others = {".curve.vtl.saving.long-suffix", ".curve.vtl.saving.", "curve.vtl.saving.Ab12Cd",
                                          ".other.vtl.saving.Ab12Cd", ".curve.vtl.savingAb12Cd"};
    for (const std::string& other : others) WriteBytes(folder.File(other), "kept");
    ReplaceFile(folder.File("curve.vtl"), "the document");
    std::set<std::string> expected = others;
    expected.insert("curve.vtl");
    EXPECT_EQ(Entries(folder.Path), expected);
}

}  // namespace
}  // namespace vantorel
