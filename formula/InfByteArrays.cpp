/*
 * Edits byte sequences in two kinds of storage: fixed windows, which throw when a write would pass
 * MaxIndex, and growable arrays. A window's LastIndex is the index of its last used byte, -1 when
 * empty, and every write or deletion moves it along.
 */
#include "formula/InfByteArrays.h"

#include <cstring>

#include "common/Error.h"

namespace vantorel {

void WriteBytes(OpenByteArray& window, ByteSpan bytes) {
    if (bytes.empty()) return;
    const auto n = static_cast<std::int64_t>(bytes.size());
    // The 64-bit sum cannot wrap round for a huge sequence.
    if (window.LastIndex + n > window.MaxIndex) throw Error(EWrongAttemptToWrite);
    std::memmove(window.Data + window.LastIndex + 1, bytes.data(), bytes.size());
    window.LastIndex += static_cast<std::int32_t>(n);
}

void WriteBytes(OpenByteArray& window, std::initializer_list<Byte> bytes) {
    WriteBytes(window, ByteSpan(bytes.begin(), bytes.size()));
}

void WriteByte(OpenByteArray& window, Byte byte) {
    if (window.LastIndex >= window.MaxIndex) throw Error(EWrongAttemptToWrite);
    window.Data[++window.LastIndex] = byte;
}

void InsertBytes(ByteSpan bytes, OpenByteArray& window, std::int32_t position) {
    if (bytes.empty()) return;
    const auto n = static_cast<std::int64_t>(bytes.size());
    // A position just past the last byte is allowed and appends.
    if (position < 0 || position > window.LastIndex + 1 || window.LastIndex + n > window.MaxIndex)
        throw Error(EWrongAttemptToWrite);
    const ByteArray copy(bytes.begin(), bytes.end());
    Byte* at = window.Data + position;
    // With LastIndex 4, inserting 3 bytes at 2 moves bytes 2..4 to 5..7. The source was copied
    // first because this shift could move it.
    std::memmove(at + n, at, static_cast<std::size_t>(window.LastIndex + 1 - position));
    std::memcpy(at, copy.data(), copy.size());
    window.LastIndex += static_cast<std::int32_t>(n);
}

void DeleteBytes(OpenByteArray& window, std::int32_t first, std::int32_t last) {
    // An empty range throws too, instead of deleting nothing.
    if (last < first || first < 0 || last > window.LastIndex) throw Error(EWrongAttemptToDelete);
    const std::int32_t n = last - first + 1;
    std::memmove(window.Data + first, window.Data + last + 1,
                 static_cast<std::size_t>(window.LastIndex - last));
    window.LastIndex -= n;
}

void AppendBytes(ByteArray& array, ByteSpan bytes) {
    // Growing the array may reallocate it, which would leave a span into it dangling.
    const ByteArray copy(bytes.begin(), bytes.end());
    array.insert(array.end(), copy.begin(), copy.end());
}

void AppendByte(ByteArray& array, Byte byte) { array.push_back(byte); }

void PrependBytes(ByteArray& array, ByteSpan bytes) {
    const ByteArray copy(bytes.begin(), bytes.end());
    array.insert(array.begin(), copy.begin(), copy.end());
}

void PrependByte(ByteArray& array, Byte byte) { array.insert(array.begin(), byte); }

// A count below 1 empties the destination without looking at start. Otherwise the piece is built
// apart, so source may lie inside destination.
void CopyBytes(ByteArray& destination, ByteSpan source, std::int32_t start, std::int32_t count) {
    if (count < 1) {
        destination.clear();
        return;
    }
    ByteArray copy(source.begin() + start, source.begin() + start + count);
    destination = std::move(copy);
}

}  // namespace vantorel
