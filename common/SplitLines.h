#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

// The lines of a text as the program reads every text of lines (documents,
// the formula text, string lists): a line ends at CR, LF or CR LF, a last
// line without a break counts, and a break that ends the text starts no
// line of its own.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace vantorel
