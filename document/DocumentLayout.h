#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/Document.h"
#include "document/TextLines.h"

namespace vantorel {

// The header of the current layout, line by line, compared exactly.
inline constexpr const char* kSignatureLine = "KelVoru";
inline constexpr const char* kProgramLine = "Vantorel2D";
inline constexpr const char* kVersionLine = "version1";
constexpr std::int32_t kHeaderLines = 3;
// The header, then one line per field.
constexpr std::int32_t kDocumentLines = kHeaderLines + kDocumentFields;

// The text without any CR or LF: two lines are joined without a separator.
std::string StripLineBreaks(const std::string& text);

// The lines of the current layout: the header, then each field's text on a
// line of its own (the memo's lines joined into one line, with "; " where a
// break separates two formulas), an empty text as " ".
std::vector<std::string> DocumentLines(const TDocument& document);

// Puts the texts of a document's lines into the fields, whatever its layout:
// - the current layout fills every field;
// - a header with another version line changes nothing;
// - without the header, the older layout gives the memo, the domain and
//   p, q, r, s (lines 1..5 and 14..17), and "0" to every t, u, v.
// A missing line throws the list-index error of TTextLines (TMissingLine),
// and a line longer than its field's FieldLimit throws Error "line N is
// longer than L characters", after the fields of the lines before it were
// filled.
void ReadDocumentLines(const TTextLines& lines, TDocument& document);

}  // namespace vantorel
