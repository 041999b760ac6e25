// Any file handed to Open is read as a document or refused with a message,
// never a crash, a hang or undefined behaviour; and a document Open takes,
// saved again, is written without a failure and opens as the same document
// (an empty field is saved as " ", as a line of its own must hold something).
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/Error.h"
#include "document/DocumentFile.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// A folder of the run's own, in memory where the system has one, as every
// input is written there and read back.
class TFuzzFolder {
public:
    TFuzzFolder() {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "vantorel-document-fuzz-XXXXXX").string();
        vantorel::FuzzCheck(::mkdtemp(pattern.data()) != nullptr, "the fuzz folder can be made");
        Path = pattern;
    }
    TFuzzFolder(const TFuzzFolder&) = delete;
    TFuzzFolder& operator=(const TFuzzFolder&) = delete;
    ~TFuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }

    std::string File(const char* name) const { return (Path / name).string(); }

private:
    std::filesystem::path Path;
};

vantorel::TDocument AsSaved(vantorel::TDocument document) {
    for (std::string& field : document.Fields)
        if (field.empty()) field.assign(1, ' ');
    return document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TFuzzFolder folder;
    const std::string opened = folder.File("opened.vtl");
    const std::string saved = folder.File("saved.vtl");
    std::ofstream(opened, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                    static_cast<std::streamsize>(size));
    vantorel::TDocument document;
    try {
        document = vantorel::ReadDocument(opened);
    } catch (const vantorel::Error&) {
        return 0;
    }
    bool written = true;
    try {
        vantorel::WriteDocument(saved, document);
    } catch (const vantorel::Error&) {
        written = false;
    }
    vantorel::FuzzCheck(written, "a document Open takes is saved");
    bool reopened = true;
    vantorel::TDocument again;
    try {
        again = vantorel::ReadDocument(saved);
    } catch (const vantorel::Error&) {
        reopened = false;
    }
    vantorel::FuzzCheck(reopened, "a saved document opens again");
    vantorel::FuzzCheck(again == AsSaved(document), "a saved document opens as the document saved");
    return 0;
}
