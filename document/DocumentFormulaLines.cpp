#include "document/DocumentFormulaLines.h"

namespace vantorel {

std::optional<std::string> FormulaLinesLine(const std::string& text) {
    if (text.find_first_of("\r\n") == std::string::npos) return std::nullopt;
    std::string line = kFormulaLinesWord;
    for (const char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else if (c == '\\')
            line += "\\\\";
        else if (c != '\0')
            line += c;
    }
    return line;
}

std::optional<std::string> ReadFormulaLinesLine(const std::string& line) {
    if (!line.starts_with(kFormulaLinesWord)) return std::nullopt;
    std::string text;
    for (std::size_t k = std::string(kFormulaLinesWord).size(); k < line.size(); ++k) {
        const char c = line[k];
        if (c != '\\' || k + 1 == line.size()) {
            text += c;
            continue;
        }
        const char next = line[++k];
        // Any other character after a backslash stands for itself.
        text += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return text;
}

}  // namespace vantorel
