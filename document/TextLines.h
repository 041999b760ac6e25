#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Error.h"

namespace vantorel {

// Asking for a line beyond the last one.
class TMissingLine : public Error {
public:
    using Error::Error;
};

// What separates the words of a line, and may stand around them.
inline constexpr std::string_view kBlanks = " \t";

// The text without the blanks at its ends.
std::string_view TrimBlanks(std::string_view text);

// A line in double quotes for a message, cut after a few characters (at a
// character's end) and then followed by "...".
std::string QuotedLine(const std::string& line);

// The lines of a text, as a document is read: a line ends at CR, LF or
// CR LF, and a last line without a break counts.
class TTextLines {
public:
    explicit TTextLines(std::string_view text);

    // Line `index`, counted from 0. Throws TMissingLine "List index (index)
    // out of bounds" beyond the last line, as the window's string lists do.
    const std::string& operator[](std::int32_t index) const;

    std::int32_t Count() const { return static_cast<std::int32_t>(Lines.size()); }

private:
    std::vector<std::string> Lines;
};

}  // namespace vantorel
