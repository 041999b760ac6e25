#include "jit/CodeBuffer.h"

#include <sys/mman.h>

#include "common/Error.h"

namespace vantorel {

void ReleaseCode(CodeBuffer& buffer, CodeEntry& entry) {
    if (buffer.Mapping != nullptr) {
        if (munmap(buffer.Mapping, static_cast<std::size_t>(buffer.Size)) != 0)
            throw Error("Bad integral sintax");
        buffer = CodeBuffer{};
    }
    entry.Code = nullptr;
}

void OpenCode(CodeBuffer& buffer, std::int32_t size) {
    void* mapping = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw Error("Not enough memory for the compiled formula");
    buffer.Mapping = static_cast<Byte*>(mapping);
    buffer.Size = size;
    buffer.Window = OpenByteArray{-1, size - 1, buffer.Mapping};
}

void SealCode(CodeBuffer& buffer, CodeEntry& entry) {
    if (mprotect(buffer.Mapping, static_cast<std::size_t>(buffer.Size), PROT_READ | PROT_EXEC) != 0)
        throw Error("The compiled formula could not be made executable");
    // The window keeps telling how many bytes the code has, but accepts no
    // more: a write would now fault instead of raising the writer's error.
    buffer.Window.MaxIndex = buffer.Window.LastIndex;
    entry.Code = reinterpret_cast<GeneratedCode>(buffer.Mapping);
}

}  // namespace vantorel
