#pragma once

#include <cstdint>
#include <memory>

#include "common/ByteArray.h"

namespace vantorel {

// A generated function, System V AMD64: data word (ignored), input vector,
// its high index (ignored); the result comes back in xmm0.
using GeneratedCode = double (*)(const void* data, const double* input, std::int64_t highIndex);

// The method pointer by which generated code is entered. The data word is
// never set; the code word is set only after a successful build.
struct CodeEntry {
    GeneratedCode Code = nullptr;
    const void* Data = nullptr;

    double operator()(const double* input, std::int64_t highIndex) const {
        return Code(Data, input, highIndex);
    }
};

// One generated function's memory: an anonymous mapping, its size as the
// size pass computed it, and the window through which the code is written.
struct CodeBuffer {
    Byte* Mapping = nullptr;
    std::int32_t Size = 0;
    OpenByteArray Window;
};

// One generated function before it is made executable: its bytes, which
// address the table of the source they were generated from, and the
// mapping size the size pass allows them. The storage is never cleared
// before it is written: long codes take megabytes.
struct CodeBytes {
    std::unique_ptr<Byte[]> Storage;
    std::int32_t Length = 0;
    std::int32_t MappingSize = 0;

    ByteSpan Bytes() const { return {Storage.get(), static_cast<std::size_t>(Length)}; }
};

// Unmaps the buffer's code, if any, and clears the entry. When the system
// refuses to unmap, throws and leaves buffer and entry as they were, so the
// old code stays callable.
void ReleaseCode(CodeBuffer& buffer, CodeEntry& entry);

// Maps `size` bytes readable and writable (never executable while code is
// being written) for a buffer that ReleaseCode has emptied, and opens the
// window over them. The entry stays null until SealCode.
void OpenCode(CodeBuffer& buffer, std::int32_t size);

// Makes the filled mapping readable and executable (no longer writable),
// closes the window to further writes, and only then points the entry at
// the mapping's first byte.
void SealCode(CodeBuffer& buffer, CodeEntry& entry);

}  // namespace vantorel
