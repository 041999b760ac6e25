#include "jit/CodeSink.h"

#include <algorithm>

#include "formula/InfByteArrays.h"

namespace vantorel {

namespace {

void PatchLittleEndian(OpenByteArray* window, std::int32_t position, std::uint64_t value,
                       int byteCount) {
    if (window == nullptr) return;
    for (int i = 0; i < byteCount; ++i)
        window->Data[position + i] = static_cast<Byte>(value >> (8 * i));
}

}  // namespace

std::int32_t CodeSink::Append(ByteSpan bytes) {
    const std::int32_t position = Length;
    if (Window != nullptr) WriteBytes(*Window, bytes);
    Length += static_cast<std::int32_t>(bytes.size());
    return position;
}

std::int32_t CodeSink::AppendOperand(ByteSpan bytes, std::int32_t longest) {
    if (Window != nullptr) return Append(bytes);
    const std::int32_t position = Length;
    Length += std::max(longest, static_cast<std::int32_t>(bytes.size()));
    return position;
}

void CodeSink::Patch8(std::int32_t position, std::uint8_t value) {
    PatchLittleEndian(Window, position, value, 1);
}

void CodeSink::Patch32(std::int32_t position, std::int32_t value) {
    PatchLittleEndian(Window, position, static_cast<std::uint32_t>(value), 4);
}

void CodeSink::Patch64(std::int32_t position, std::uint64_t value) {
    PatchLittleEndian(Window, position, value, 8);
}

}  // namespace vantorel
