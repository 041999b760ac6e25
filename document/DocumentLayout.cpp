#include "document/DocumentLayout.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/Error.h"
#include "document/DocumentFormulaLines.h"
#include "document/DocumentLooks.h"
#include "document/DocumentRanges.h"
#include "model/FormulaPieces.h"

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

// A header line as written, or with blanks after it (an editor may leave
// them), but never in another case or spelling.
bool IsHeaderLine(const std::string& line, std::string_view expected) {
    return line.starts_with(expected) &&
           line.find_first_not_of(" \t", expected.size()) == std::string::npos;
}

bool HasCurrentHeader(const TTextLines& lines) {
    return lines.Count() >= 2 && IsHeaderLine(lines[0], kSignatureLine) && IsHeaderLine(lines[1], kProgramLine);
}

// A formula-lines line whose text joins to the formula line read becomes
// the memo's text; one that does not (the formula line was edited by hand)
// leaves the formula line as it is. Returns whether the line was one.
bool TakeFormulaLines(TReadDocument& read, const std::string& line) {
    const std::optional<std::string> text = ReadFormulaLinesLine(line);
    if (!text) return false;
    std::string& formula = read.Document.Fields[kFormulaField];
    if (DocumentItem(kFormulaField, *text) == formula) formula = *text;
    return true;
}

bool HasLooksVersion(const TTextLines& lines) {
    return HasCurrentHeader(lines) && lines.Count() >= 3 && IsHeaderLine(lines[2], kLooksVersionLine);
}

}  // namespace

std::string StripLineBreaks(const std::string& text) {
    std::string stripped = text;
    std::erase_if(stripped, [](char c) { return c == '\n' || c == '\r'; });
    return stripped;
}

std::vector<std::string> DocumentLines(const TDocument& document) {
    const bool rangesChosen =
        std::any_of(document.Ranges.begin(), document.Ranges.end(), [](const auto& range) { return range.has_value(); });
    const bool chosen = rangesChosen || !AllDefault(document.Looks) || document.EqualScales;
    std::vector<std::string> lines{kSignatureLine, kProgramLine, chosen ? kLooksVersionLine : kVersionLine};
    for (std::int32_t field = 0; field < kDocumentFields; ++field)
        lines.push_back(DocumentItem(field, document.Fields[field]));
    if (chosen) {
        for (const TFormulaLook& look : document.Looks) lines.push_back(LookLine(look));
        for (std::int32_t n = 0; n < kParameterCount; ++n)
            if (const auto& range = document.Ranges[static_cast<std::size_t>(n)])
                lines.push_back(StripLineBreaks(RangeLine(ParameterAtPosition(n), *range)));
        if (document.EqualScales) lines.emplace_back(kEqualScalesLine);
    }
    // Last, where a build that knows no such line passes over it in a version 1 document.
    if (const std::optional<std::string> formulaLines = FormulaLinesLine(document.Fields[kFormulaField]))
        lines.push_back(*formulaLines);
    return lines;
}

TReadDocument ReadDocumentLines(const TTextLines& lines) {
    TReadDocument read;
    const auto take = [&](std::int32_t line, std::int32_t field) {
        read.Document.Fields[field] = FieldLine(lines, line, field);
        read.LineOf[field] = line + 1;
    };
    if (HasCurrentHeader(lines)) {
        const bool looks = HasLooksVersion(lines);
        if (!looks && !IsHeaderLine(lines[2], kVersionLine))
            throw Error("line 3 is " + QuotedLine(lines[2]) + "; this program reads \"" + kVersionLine + "\" and \"" +
                        kLooksVersionLine + "\" documents");
        for (std::int32_t field = 0; field < kDocumentFields; ++field) take(kHeaderLines + field, field);
        if (!looks) {
            for (std::int32_t line = kDocumentLines; line < lines.Count(); ++line) TakeFormulaLines(read, lines[line]);
            return read;
        }
        for (std::int32_t k = 1; k <= kMaxFormulas; ++k)
            read.Document.Looks[static_cast<std::size_t>(k - 1)] =
                ReadLookLine(lines[kDocumentLines + k - 1], kDocumentLines + k, k);
        for (std::int32_t line = kLooksDocumentLines; line < lines.Count(); ++line) {
            if (TrimBlanks(lines[line]).empty() || TakeFormulaLines(read, lines[line])) continue;
            if (TrimBlanks(lines[line]) == kEqualScalesLine) {
                read.Document.EqualScales = true;
                continue;
            }
            const auto [address, texts] = ReadRangeLine(lines[line], line + 1);
            std::optional<TRangeTexts>& range = read.Document.Ranges[static_cast<std::size_t>(ListPosition(address))];
            if (range)
                throw Error("line " + std::to_string(line + 1) + " (range of " + ParameterShortName(address) +
                            "): the parameter has a range already");
            range = texts;
        }
        return read;
    }
    read.OlderLayout = true;
    for (const TLegacyItem& item : kLegacyItems) take(item.Line, item.Field);
    for (std::int32_t field = kFirstOwnParameterField; field < kDocumentFields; ++field)
        read.Document.Fields[field] = std::string(kLegacyOwnParameter);
    return read;
}

std::int32_t LayoutLineCount(const TTextLines& lines) {
    return HasLooksVersion(lines) ? kLooksDocumentLines : kDocumentLines;
}

}  // namespace vantorel
