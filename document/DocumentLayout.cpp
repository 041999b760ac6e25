#include "document/DocumentLayout.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/Error.h"
#include "tracer/FormulaPieces.h"

namespace vantorel {
namespace {

// Where the older layout, which had no header, keeps each field it holds:
// (0-based line, field). Its lines 6..13 carried nothing that is read.
struct TLegacyItem {
    std::int32_t Line;
    std::int32_t Field;
};
constexpr std::array<TLegacyItem, 9> kLegacyItems{{
    {0, kFormulaField},
    {1, kFirstDomainField},
    {2, kFirstDomainField + 1},
    {3, kFirstDomainField + 2},
    {4, kFirstDomainField + 3},
    {13, kFirstParameterField},
    {14, kFirstParameterField + 1},
    {15, kFirstParameterField + 2},
    {16, kFirstParameterField + 3},
}};
// The older layout knew no parameters of a formula's own.
constexpr const char* kLegacyOwnParameter = "0";
constexpr std::int32_t kFirstOwnParameterField = kFirstParameterField + kCommonParameters;

// A field's text as one line. A line break would shift every later field,
// and a NUL would make the file read as binary, so neither is written. The
// formula text keeps its formulas apart: a break between two is written "; ".
std::string DocumentItem(std::int32_t field, const std::string& text) {
    std::string item = field == kFormulaField ? JoinFormulaLines(text) : text;
    item = StripLineBreaks(item);
    std::erase(item, '\0');
    return item.empty() ? " " : item;
}

// The line's text for the field; a line longer than the field takes is refused.
const std::string& FieldLine(const TTextLines& lines, std::int32_t line, std::int32_t field) {
    const std::string& text = lines[line];
    if (text.size() > FieldLimit(field))
        throw Error("line " + std::to_string(line + 1) + " is longer than " + std::to_string(FieldLimit(field)) +
                    " characters");
    return text;
}

bool HasCurrentHeader(const TTextLines& lines) {
    return lines.Count() >= 2 && lines[0] == kSignatureLine && lines[1] == kProgramLine;
}

}  // namespace

std::string StripLineBreaks(const std::string& text) {
    std::string stripped = text;
    std::erase_if(stripped, [](char c) { return c == '\n' || c == '\r'; });
    return stripped;
}

std::vector<std::string> DocumentLines(const TDocument& document) {
    std::vector<std::string> lines{kSignatureLine, kProgramLine, kVersionLine};
    for (std::int32_t field = 0; field < kDocumentFields; ++field)
        lines.push_back(DocumentItem(field, document.Fields[field]));
    return lines;
}

void ReadDocumentLines(const TTextLines& lines, TDocument& document) {
    if (HasCurrentHeader(lines)) {
        // A version this program does not know is left alone rather than misread.
        if (lines[2] != kVersionLine) return;
        for (std::int32_t field = 0; field < kDocumentFields; ++field)
            document.Fields[field] = FieldLine(lines, kHeaderLines + field, field);
        return;
    }
    for (const TLegacyItem& item : kLegacyItems) document.Fields[item.Field] = FieldLine(lines, item.Line, item.Field);
    for (std::int32_t field = kFirstOwnParameterField; field < kDocumentFields; ++field)
        document.Fields[field] = std::string(kLegacyOwnParameter);
}

}  // namespace vantorel
