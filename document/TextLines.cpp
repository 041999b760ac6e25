#include "document/TextLines.h"

#include "common/Error.h"
#include "common/SplitLines.h"

namespace vantorel {

TTextLines::TTextLines(std::string_view text) : Lines(SplitLines(text)) {}

const std::string& TTextLines::operator[](std::int32_t index) const {
    if (index < 0 || index >= Count()) throw TMissingLine("List index (" + std::to_string(index) + ") out of bounds");
    return Lines[static_cast<std::size_t>(index)];
}

}  // namespace vantorel
