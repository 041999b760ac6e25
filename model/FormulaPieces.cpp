#include "model/FormulaPieces.h"

#include <algorithm>
#include <string_view>

#include "common/SplitLines.h"

namespace vantorel {
namespace {

// A piece's text in a message is cut to this many characters: the status
// bar shows one line.
constexpr std::size_t kMessagePieceLength = 40;

bool IsBlank(char c) { return static_cast<unsigned char>(c) < 33; }

// A line whose shown text ends in an operator, a relation or an opening
// bracket goes on on the next line.
bool ContinuesOnNextLine(std::string_view shown) {
    if (shown.ends_with("\xE2\x89\xA4") || shown.ends_with("\xE2\x89\xA5")) return true;  // ≤ ≥
    return std::string_view("+-*/^=<>,([{;").find(shown.back()) != std::string_view::npos;
}

}  // namespace

std::string TrimControls(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string JoinFormulaLines(const std::string& text) {
    const std::vector<std::string> lines = SplitLines(text);
    if (lines.empty()) return "";
    const auto isBlankLine = [](const std::string& line) { return std::all_of(line.begin(), line.end(), IsBlank); };
    // Breaks after this line are followed by blanks only.
    const auto lastShownLine = std::find_if_not(lines.rbegin(), lines.rend(), isBlankLine);
    const std::size_t lastLine = lastShownLine == lines.rend() ? 0 : static_cast<std::size_t>(lines.rend() - lastShownLine - 1);
    std::string joined = lines.front();
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        const auto lastShown = std::find_if_not(joined.rbegin(), joined.rend(), IsBlank);
        const auto firstShown = std::find_if_not(line.begin(), line.end(), IsBlank);
        const std::string_view shown(joined.data(), static_cast<std::size_t>(joined.rend() - lastShown));
        const bool separates = lastShown != joined.rend() && !ContinuesOnNextLine(shown) && k <= lastLine &&
                               (firstShown == line.end() || *firstShown != ';');
        joined += (separates ? "; " : "") + line;
    }
    return joined;
}

std::vector<std::string> SplitFormulaText(const std::string& text) {
    const std::string oneLine = JoinFormulaLines(text);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = oneLine.find(';', start)) != std::string::npos; start = end + 1)
        pieces.push_back(oneLine.substr(start, end - start));
    if (start < oneLine.size()) pieces.push_back(oneLine.substr(start));
    return pieces;
}

std::string PieceMessage(std::int32_t number, const std::string& piece, const std::string& reason) {
    std::string shown = TrimControls(piece);
    if (shown.size() > kMessagePieceLength) {
        // Never inside a character of several bytes.
        std::size_t cut = kMessagePieceLength;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
        shown = shown.substr(0, cut) + "...";
    }
    return "Formula " + std::to_string(number) + " (" + shown + "): " + reason;
}

}  // namespace vantorel
