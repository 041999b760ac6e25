#pragma once

#include <string>
#include <vector>

namespace vantorel {

// The text without leading and trailing characters below code 33, as every
// field is read.
std::string TrimControls(const std::string& text);

// The pieces of a formula text, cut at every ";". A text that ends with ";"
// has no piece after it and an empty text has none; two separators in a row,
// or one at the start, give an empty piece.
std::vector<std::string> SplitFormulaText(const std::string& text);

}  // namespace vantorel
