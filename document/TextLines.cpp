/*
 * Cuts a text into lines once, in the constructor, and then serves them by checked index.
 */
#include "document/TextLines.h"

#include "common/Error.h"

namespace vantorel {

TTextLines::TTextLines(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            Lines.emplace_back(text.substr(start));
            break;
        }
        Lines.emplace_back(text.substr(start, end - start));
        // CR LF is skipped as one break, so "a\r\n\nb" gives "a", an empty line and "b"; a final
        // break adds no line.
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
}

const std::string& TTextLines::operator[](std::int32_t index) const {
    if (index < 0 || index >= Count()) throw TMissingLine("List index (" + std::to_string(index) + ") out of bounds");
    return Lines[static_cast<std::size_t>(index)];
}

}  // namespace vantorel
