#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vantorel {

using Byte = std::uint8_t;

// An owning byte string whose length is exactly its content.
using ByteArray = std::vector<Byte>;

// Any run of bytes handed in by value: a ByteArray, a part of one, a few literals.
using ByteSpan = std::span<const Byte>;

// A fixed-capacity writing window over storage owned elsewhere. It never
// grows by itself; the owner that enlarges the storage updates MaxIndex and
// Data together.
struct OpenByteArray {
    std::int32_t LastIndex = -1;  // last byte written, -1 when empty
    std::int32_t MaxIndex = -1;   // highest index that may be written
    Byte* Data = nullptr;         // not owned

    std::int32_t Count() const { return LastIndex + 1; }
};

}  // namespace vantorel
