#include "document/DocumentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/AtomicFile.h"
#include "common/Error.h"
#include "document/DocumentLayout.h"
#include "document/DocumentValues.h"
#include "document/TextLines.h"
#include "common/Utf8.h"

namespace vantorel {
namespace {

// Text editors on other systems often begin a UTF-8 file with this mark.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Quoted(const std::string& fileName) { return "\"" + fileName + "\""; }

std::string CannotOpen(const std::string& fileName) { return "Cannot open " + Quoted(fileName) + ": "; }

// The error number arrives by value, so building the message cannot disturb it through errno.
[[noreturn]] void FailReading(const char* what, const std::string& fileName, int error) {
    throw Error(std::string(what) + " " + Quoted(fileName) + ": " + std::strerror(error));
}

[[noreturn]] void RefuseFile(const std::string& fileName, const char* reason) {
    throw Error(Quoted(fileName) + " " + reason);
}

class TReadOnlyFile {
public:
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    explicit TReadOnlyFile(const std::string& fileName)
        : Descriptor(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
    // A copy would close the same descriptor a second time.
    TReadOnlyFile(const TReadOnlyFile&) = delete;
    TReadOnlyFile& operator=(const TReadOnlyFile&) = delete;
    ~TReadOnlyFile() {
        if (Descriptor >= 0) ::close(Descriptor);
    }

    const int Descriptor;
};

// Up to `limit` bytes from the start of the file; false with errno on a read error.
bool ReadAtMost(int descriptor, std::size_t limit, std::string& bytes) {
    bytes.resize(limit);
    std::size_t filled = 0;
    // One read may deliver less than was asked for, so reading goes on until the limit or the end
    // of the file.
    while (filled < limit) {
        const ssize_t got = ::read(descriptor, bytes.data() + filled, limit - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return true;
}

}  // namespace

std::string LoadDocumentText(const std::string& fileName) {
    const TReadOnlyFile file(fileName);
    if (file.Descriptor < 0) FailReading("Cannot open file", fileName, errno);
    struct stat status {};
    if (::fstat(file.Descriptor, &status) != 0) FailReading("Cannot read file", fileName, errno);
    if (!S_ISREG(status.st_mode)) RefuseFile(fileName, kNotAFile);

    // One byte more than a document may have tells a larger file, whatever its size claims.
    std::string text;
    // With a limit of 1048576 bytes up to 1048577 are read; getting that last one proves the file
    // too large.
    if (!ReadAtMost(file.Descriptor, kMaxDocumentBytes + 1, text)) FailReading("Cannot read file", fileName, errno);
    if (text.size() > kMaxDocumentBytes) RefuseFile(fileName, kDocumentTooLarge);
    // NUL needs its own test because it is a valid one-byte UTF-8 character.
    if (text.find('\0') != std::string::npos || !IsValidUtf8(text)) RefuseFile(fileName, kNotUtf8Text);
    // Left in place, the mark would keep the first line from matching the header.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

TReadDocument ReadDocumentFields(const std::string& fileName) {
    const TTextLines lines(LoadDocumentText(fileName));
    try {
        TReadDocument read = ReadDocumentLines(lines);
        // Without the header, a text whose fields are no values is more
        // likely some other file than a document.
        if (read.OlderLayout) CheckDocumentValues(read.Document, read.LineOf);
        return read;
    } catch (const TMissingLine&) {
        throw Error(CannotOpen(fileName) + "it ends after line " + std::to_string(lines.Count()) +
                    "; a document has " + std::to_string(LayoutLineCount(lines)) + " lines.");
    } catch (const Error& error) {
        throw Error(CannotOpen(fileName) + error.what());
    }
}

TDocument ReadDocument(const std::string& fileName) {
    const TReadDocument read = ReadDocumentFields(fileName);
    try {
        CheckDocumentValues(read.Document, read.LineOf);
    } catch (const Error& error) {
        throw Error(CannotOpen(fileName) + error.what());
    }
    return read.Document;
}

void WriteDocument(const std::string& fileName, const TDocument& document) {
    const std::vector<std::string> lines = DocumentLines(document);
    // A document this program could not open again is not written.
    for (std::int32_t field = 0; field < kDocumentFields; ++field)
        if (lines[kHeaderLines + field].size() > FieldLimit(field))
            throw Error("Cannot save " + Quoted(fileName) + ": line " + std::to_string(kHeaderLines + field + 1) +
                        " would be longer than " + std::to_string(FieldLimit(field)) + " characters");
    std::string content;
    for (const std::string& line : lines) content += line + '\n';
    ReplaceFile(fileName, content);
}

}  // namespace vantorel
