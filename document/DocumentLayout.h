#pragma once

#include <array>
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
// The version of a document in which a formula's colour or visibility, a
// parameter's range or the lock of the scales was chosen: the lines of
// version 1, then one look line per formula (see LookLine), then a line for
// each range (see RangeLine) and kEqualScalesLine when the scales are
// locked. A document without a choice stays version 1, which older builds
// read.
inline constexpr const char* kLooksVersionLine = "version2";
inline constexpr const char* kEqualScalesLine = "scales 1:1";
constexpr std::int32_t kHeaderLines = 3;
// The header, then one line per field.
constexpr std::int32_t kDocumentLines = kHeaderLines + kDocumentFields;
constexpr std::int32_t kLooksDocumentLines = kDocumentLines + kMaxFormulas;

// The text without any CR or LF: two lines are joined without a separator.
std::string StripLineBreaks(const std::string& text);

// The lines of the current layout: the header, then each field's text on a
// line of its own (the memo's lines joined into one line, with "; " where a
// break separates two formulas), an empty text as " "; then, when a
// formula's look or a range was chosen (version 2), the four look lines and
// a line for each range, in the parameters' list order; last, for a formula
// text of several lines, its formula-lines line (FormulaLinesLine).
std::vector<std::string> DocumentLines(const TDocument& document);

// The line (from 1) each field of a document was read from; 0 for a field
// that no line holds (the older layout's t, u, v).
using TFieldLines = std::array<std::int32_t, kDocumentFields>;

struct TReadDocument {
    TDocument Document;
    TFieldLines LineOf{};
    // Read without the header: a layout this program never writes.
    bool OlderLayout = false;
};

// Reads every field from a document's lines, whatever its layout:
// - with the header (its lines compared after trailing blanks are dropped),
//   the current layout, version 1 or version 2 with its look lines (see
//   ReadLookLine, whose Error passes through) and any range lines after
//   them (ReadRangeLine, likewise; blank lines are passed over, and a
//   parameter's second range throws Error naming its line) or
//   kEqualScalesLine, and in either version a formula-lines line after the
//   fields, which gives the memo its lines when they join to the formula
//   line; another
//   version line throws
//   Error "line 3 is "version3"; this program reads "version1" and
//   "version2" documents", as reading a layout it does not know would
//   misread it;
// - without it, the older layout: the memo, the domain and p, q, r, s from
//   lines 1..5 and 14..17, and "0" for every t, u, v.
// A missing line throws the list-index error of TTextLines (TMissingLine),
// and a line longer than its field's FieldLimit throws Error "line N is
// longer than L characters".
TReadDocument ReadDocumentLines(const TTextLines& lines);

// How many lines the layout of these lines has: kLooksDocumentLines for a
// version 2 header, else kDocumentLines.
std::int32_t LayoutLineCount(const TTextLines& lines);

}  // namespace vantorel
