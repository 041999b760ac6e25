/*
 * Views the bytes without copying them and lets ReplaceFile do the writing and report failures.
 */
#include "platform/PageFile.h"

#include <string_view>

#include "common/AtomicFile.h"

namespace vantorel {

void WritePageFile(const std::string& fileName, const QByteArray& bytes) {
    ReplaceFile(fileName, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), "Cannot write");
}

}  // namespace vantorel
