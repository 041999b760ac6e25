#include "document/TextLines.h"

#include "common/Error.h"
#include "common/SplitLines.h"
#include "common/Utf8.h"

namespace vantorel {
namespace {

// A line quoted in a message is cut to this many bytes.
constexpr std::size_t kMostQuotedCharacters = 40;

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string QuotedLine(const std::string& line) {
    const std::string_view shown = Utf8Prefix(line, kMostQuotedCharacters);
    return "\"" + std::string(shown) + (shown.size() < line.size() ? "..." : "") + "\"";
}

TTextLines::TTextLines(std::string_view text) : Lines(SplitLines(text)) {}

const std::string& TTextLines::operator[](std::int32_t index) const {
    if (index < 0 || index >= Count()) throw TMissingLine("List index (" + std::to_string(index) + ") out of bounds");
    return Lines[static_cast<std::size_t>(index)];
}

}  // namespace vantorel
