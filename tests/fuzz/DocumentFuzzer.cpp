// Any file handed to Open is read as a document or refused with a message,
// never a crash, a hang or undefined behaviour; and a document Open takes,
// saved again, is written without a failure and opens as the same document
// (an empty field comes back as the " " it is saved as).
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/Error.h"
#include "document/DocumentFile.h"
#include "tests/document/TemporaryFolder.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

vantorel::TDocument AsSaved(vantorel::TDocument document) {
    for (std::string& field : document.Fields)
        if (field.empty()) field.assign(1, ' ');
    return document;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every input is written into the run's own folder and read back from there.
    static const vantorel::TTemporaryFolder folder;
    const std::string opened = folder.File("opened.vtl");
    const std::string saved = folder.File("saved.vtl");
    vantorel::WriteBytes(opened, std::string(reinterpret_cast<const char*>(data), size));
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
