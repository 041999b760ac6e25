#include "jit/CodeSink.h"

#include <algorithm>

#include "formula/InfByteArrays.h"

namespace vantorel {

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

void CodeSink::Patch(std::int32_t position, std::int32_t width, std::int64_t value) {
    if (Window == nullptr) return;
    for (std::int32_t i = 0; i < width; ++i) Window->Data[position + i] = static_cast<Byte>(value >> (8 * i));
}

void CodeSink::Patch(std::int32_t start, const PatchPoint& point, std::int64_t value) {
    Patch(start + point.At, point.Width, value);
}

}  // namespace vantorel
