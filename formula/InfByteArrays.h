#pragma once

#include <cstdint>
#include <initializer_list>

#include "common/ByteArray.h"

namespace vantorel {

inline constexpr const char* EWrongAttemptToWrite = "Wrong attempt to write on an open array";
inline constexpr const char* EWrongAttemptToDelete = "Wrong attempt to delete from an open array";

// Writing windows. Every check is made before anything moves, so a failed
// operation leaves the window and its storage as they were. A sequence may
// lie inside the destination: it is copied before the destination is touched.
void WriteBytes(OpenByteArray& window, ByteSpan bytes);
void WriteBytes(OpenByteArray& window, std::initializer_list<Byte> bytes);
void WriteByte(OpenByteArray& window, Byte byte);
void InsertBytes(ByteSpan bytes, OpenByteArray& window, std::int32_t position);
void DeleteBytes(OpenByteArray& window, std::int32_t first, std::int32_t last);

// Growable arrays, grown by exactly the bytes added.
void AppendBytes(ByteArray& array, ByteSpan bytes);
void AppendByte(ByteArray& array, Byte byte);
void PrependBytes(ByteArray& array, ByteSpan bytes);
void PrependByte(ByteArray& array, Byte byte);
// The caller guarantees that start .. start + count - 1 lies inside source.
void CopyBytes(ByteArray& destination, ByteSpan source, std::int32_t start, std::int32_t count);

}  // namespace vantorel
