#include "common/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "common/Error.h"

namespace vantorel {
namespace {

// `subject` is the failure and the quoted name: Cannot save "curve.vtl".
[[noreturn]] void FailSaving(const std::string& subject, int error) {
    throw Error(subject + ": " + std::strerror(error));
}

// Links followed before a save gives up, as the system itself does.
constexpr int kMaxLinks = 40;

// What a save onto a FIFO, a device or a socket is told.
constexpr const char* kNotARegularFile = "Not a regular file";

// A temporary file's name ends in this many of these letters, drawn at
// random; a name already taken is drawn again, up to kNameDraws times.
constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
constexpr int kNameDraws = 100;

// The temporary file, held open, and so locked, until it has taken the
// document's name, and removed unless it did.
class TTemporaryFile {
public:
    TTemporaryFile(int descriptor, std::string path) : Descriptor(descriptor), Path(std::move(path)) {}
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    ~TTemporaryFile() {
        // Removed while still locked, so that the name is never another save's.
        if (!Kept) ::unlink(Path.c_str());
        ::close(Descriptor);
    }

    void Keep() { Kept = true; }

    const int Descriptor;
    const std::string Path;

private:
    bool Kept = false;
};

// The file a name stands for: through symbolic links, also one that names
// no file yet, the file it names, so that the link stays a link.
std::filesystem::path LinkTarget(const std::string& fileName, const std::string& subject) {
    namespace fs = std::filesystem;
    fs::path path = fileName;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(path, error)) return path;
        const fs::path next = fs::read_symlink(path, error);
        if (error) FailSaving(subject, error.value());
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    FailSaving(subject, ELOOP);
}

// Every save of "name" writes a file of its own beside it,
// ".name.saving.XXXXXX", so that saves of one document at the same moment,
// from two threads or two programs, never write into each other's. Older
// versions wrote ".name.saving" alone.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".saving";
}

bool IsTemporaryName(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return false;
    const std::string_view rest = name.substr(prefix.size());
    return rest.empty() || (rest.size() == kSuffixLength + 1 && rest[0] == '.' &&
                            rest.find_first_not_of(kSuffixLetters, 1) == std::string_view::npos);
}

std::string RandomSuffix() {
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, kSuffixLetters.size() - 1);
    std::string suffix(kSuffixLength, ' ');
    for (char& c : suffix) c = kSuffixLetters[letter(random)];
    return suffix;
}

// Waits for the lock, which a save that looks for leftovers holds only for
// a moment. Where the file system has no locks, none is taken, and then
// no leftover is ever taken for one either.
void LockTemporary(int descriptor) {
    while (::flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// The save's own temporary file, created and locked. Its mode is the one
// the system gives any new file (the umask, or the folder's default
// access list), which is asked of no process-wide setting.
TTemporaryFile CreateTemporary(const std::filesystem::path& folder, const std::string& prefix,
                               const std::string& subject) {
    for (int draw = 0; draw < kNameDraws; ++draw) {
        const std::string path = (folder / (prefix + "." + RandomSuffix())).string();
        const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno == EEXIST) continue;
        if (descriptor < 0) FailSaving(subject, errno);
        LockTemporary(descriptor);
        // Another save may have taken it for a leftover before it was
        // locked, and removed it: then it is drawn again.
        struct stat status {};
        if (::fstat(descriptor, &status) == 0 && status.st_nlink > 0) return {descriptor, path};
        ::close(descriptor);
    }
    FailSaving(subject, EEXIST);
}

// A temporary file that no save holds was left by one that was cut short
// (the program killed), whose lock ended with it: it is removed, so such
// files never pile up. One that is still linked under its name once
// locked is that file, and no other save's.
void RemoveIfLeftOver(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat held {};
    struct stat named {};
    if (::fstat(descriptor, &held) == 0 && S_ISREG(held.st_mode) && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
        ::fstat(descriptor, &held) == 0 && held.st_nlink > 0 && ::lstat(path.c_str(), &named) == 0 &&
        named.st_ino == held.st_ino && named.st_dev == held.st_dev)
        ::unlink(path.c_str());
    ::close(descriptor);
}

void RemoveLeftovers(const std::filesystem::path& folder, const std::string& prefix) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (IsTemporaryName(entry->path().filename().string(), prefix)) RemoveIfLeftOver(entry->path());
}

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// So that the rename itself survives a crash. A folder that cannot be
// synchronised still holds the saved file, so a failure here is not one.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

void ReplaceFile(const std::string& fileName, std::string_view content, std::string_view failure) {
    namespace fs = std::filesystem;
    const std::string subject = std::string(failure) + " \"" + fileName + "\"";
    const fs::path target = LinkTarget(fileName, subject);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    // Only a regular file is replaced: a rename would put the document in
    // the place of a FIFO or a device, and fails on a folder.
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) FailSaving(subject, EISDIR);
    if (exists && !S_ISREG(old.st_mode)) throw Error(subject + ": " + kNotARegularFile);

    const std::string prefix = TemporaryPrefix(target);
    RemoveLeftovers(folder, prefix);
    TTemporaryFile temporary = CreateTemporary(folder, prefix, subject);
    // The document keeps the mode of the file it replaces, set while the
    // temporary file is still empty.
    if (exists && ::fchmod(temporary.Descriptor, old.st_mode & 07777) != 0) FailSaving(subject, errno);
    if (!WriteAll(temporary.Descriptor, content)) FailSaving(subject, errno);
    if (::fsync(temporary.Descriptor) != 0) FailSaving(subject, errno);
    if (::rename(temporary.Path.c_str(), target.c_str()) != 0) FailSaving(subject, errno);
    temporary.Keep();
    SyncFolder(folder);
}

}  // namespace vantorel
