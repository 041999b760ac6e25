#include "common/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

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

// The temporary file, removed unless it took the document's name.
class TTemporaryFile {
public:
    TTemporaryFile(int descriptor, std::string path) : Descriptor(descriptor), Path(std::move(path)) {}
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;
    ~TTemporaryFile() {
        if (Descriptor >= 0) ::close(Descriptor);
        if (!Kept) ::unlink(Path.c_str());
    }

    // Closes the file; false with errno when the last of its data failed to reach the disk.
    bool Close() {
        const int descriptor = Descriptor;
        Descriptor = -1;
        return ::close(descriptor) == 0;
    }
    void Keep() { Kept = true; }

    int Descriptor;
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

// A save goes through this name beside the document. A save that was cut
// short (the program killed) leaves it behind, and the next save of the
// same document takes it over, so such files never pile up.
std::string TemporaryName(const std::filesystem::path& target) {
    return (target.parent_path() / ("." + target.filename().string() + ".saving")).string();
}

// The mode a new file gets from the process: read and write for all, less the umask.
mode_t NewFileMode() {
    // The umask can only be read by setting it; the program runs on one thread.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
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

    const std::string temporaryName = TemporaryName(target);
    ::unlink(temporaryName.c_str());
    const int descriptor = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) FailSaving(subject, errno);
    TTemporaryFile temporary(descriptor, temporaryName);

    // The temporary file starts private; the document keeps the mode of the
    // file it replaces, or gets the one any new file would.
    const mode_t mode = exists ? (old.st_mode & 07777) : NewFileMode();
    if (::fchmod(temporary.Descriptor, mode) != 0) FailSaving(subject, errno);
    if (!WriteAll(temporary.Descriptor, content)) FailSaving(subject, errno);
    if (::fsync(temporary.Descriptor) != 0) FailSaving(subject, errno);
    if (!temporary.Close()) FailSaving(subject, errno);
    if (::rename(temporary.Path.c_str(), target.c_str()) != 0) FailSaving(subject, errno);
    temporary.Keep();
    SyncFolder(folder);
}

}  // namespace vantorel
