#pragma once

#include <cstddef>
#include <string>

#include "document/Document.h"
#include "document/DocumentLayout.h"

namespace vantorel {

// A document is a few short lines; a file larger than this is not one and is
// never read into memory.
constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 20;

// What a file that cannot be a document is told, after its quoted name.
inline constexpr const char* kNotAFile = "is not a file";
inline constexpr const char* kDocumentTooLarge = "is too large to be a document";
inline constexpr const char* kNotUtf8Text = "is not a text document in UTF-8";

// The file's text, without a leading UTF-8 byte-order mark. Throws Error,
// before anything is read into a field, when the file cannot be opened or
// read, is not a regular file, is larger than kMaxDocumentBytes, or holds
// a NUL byte or bytes that are not UTF-8 (a binary file).
std::string LoadDocumentText(const std::string& fileName);

// Reads a whole document's fields (see ReadDocumentLines), whatever the
// domain and parameter fields of the current layout hold; those of the
// older layout, which no save writes, must hold values (CheckDocumentValues).
// Throws Error "Cannot open "name": " and what is wrong, naming the line
// where one is: "it ends after line N; a document has 24 lines.", "line N
// is longer than L characters", "line 2 (x minimum): ...". Nothing of a
// document that fails is returned, so nothing the user sees changes.
TReadDocument ReadDocumentFields(const std::string& fileName);

// The same, each domain and parameter field checked to hold a value
// (CheckDocumentValues): throws also for the first that does not, "Cannot
// open "name": line 5 (x minimum): ...".
TDocument ReadDocument(const std::string& fileName);

// Writes the current layout, each line ended by LF. The file is replaced
// only once the whole document is on disk; a failure, or a field longer
// than its FieldLimit (which Open would refuse), throws Error and leaves
// any earlier file as it was.
void WriteDocument(const std::string& fileName, const TDocument& document);

}  // namespace vantorel
