#include "viewer/document/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "common/Error.h"

namespace vantorel {
namespace {

[[noreturn]] void FailSaving(const std::string& fileName, int error) {
    throw Error("Cannot save \"" + fileName + "\": " + std::strerror(error));
}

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

void ReplaceFile(const std::string& fileName, std::string_view content) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    // Through a symbolic link the file it names is replaced, and the link stays.
    const fs::path target = fs::is_symlink(fileName, ignored) ? fs::weakly_canonical(fileName, ignored) : fs::path(fileName);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

    std::string pattern = (folder / ".vantorel2d-XXXXXX").string();
    const int descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor < 0) FailSaving(fileName, errno);
    TTemporaryFile temporary(descriptor, pattern);

    // The temporary file starts private; the document keeps the mode of the
    // file it replaces, or gets the one any new file would.
    struct stat old {};
    const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
    if (::fchmod(temporary.Descriptor, mode) != 0) FailSaving(fileName, errno);
    if (!WriteAll(temporary.Descriptor, content)) FailSaving(fileName, errno);
    if (::fsync(temporary.Descriptor) != 0) FailSaving(fileName, errno);
    if (!temporary.Close()) FailSaving(fileName, errno);
    if (::rename(temporary.Path.c_str(), target.c_str()) != 0) FailSaving(fileName, errno);
    temporary.Keep();
    SyncFolder(folder);
}

}  // namespace vantorel
