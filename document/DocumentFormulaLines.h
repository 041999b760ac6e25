#pragma once

#include <optional>
#include <string>

namespace vantorel {

// The formula text keeps its line on its own line of a document, as every
// build reads it: its lines joined, with "; " where a break separates two
// formulas. How the text ran over several lines goes on a line of its own
// after the layout's other lines: "lines " and the text, each line break
// written \n (\r for a CR), a backslash \\, so that reopening shows the
// formulas over the lines they were typed on.
inline constexpr const char* kFormulaLinesWord = "lines ";

// The line for a formula text of several lines; none for a text of one.
std::optional<std::string> FormulaLinesLine(const std::string& text);

// The text a formula-lines line holds; none for a line of another kind.
std::optional<std::string> ReadFormulaLinesLine(const std::string& line);

}  // namespace vantorel
