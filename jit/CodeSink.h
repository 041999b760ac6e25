#pragma once

#include <cstdint>

#include "common/ByteArray.h"
#include "jit/TemplateBuilder.h"

namespace vantorel {

// Where a generator pass puts its bytes. The size pass and the emission pass
// run the same code against two sinks, so they cannot disagree: the counting
// sink adds up lengths, the writing sink appends through a code window.
struct CodeSink {
    OpenByteArray* Window = nullptr;  // null while counting
    std::int32_t Length = 0;          // bytes appended (or counted) so far

    // Appends a template; returns the position of its first byte, from
    // which its patch points are counted.
    std::int32_t Append(ByteSpan bytes);
    // An operand load whose length depends on its cell: the count reserves
    // `longest`, what the size pass allows an operand load of its kind, or
    // the load's own length where a far element or cell makes it longer.
    std::int32_t AppendOperand(ByteSpan bytes, std::int32_t longest);

    // Fill bytes already appended, little-endian: `width` bytes at
    // `position`, or the patch point of the template appended at `start`.
    void Patch(std::int32_t position, std::int32_t width, std::int64_t value);
    void Patch(std::int32_t start, const PatchPoint& point, std::int64_t value);
};

}  // namespace vantorel
