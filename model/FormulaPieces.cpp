#include "model/FormulaPieces.h"

#include <algorithm>
#include <string_view>
#include <utility>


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

// The formula text on one line, and for each of its bytes the byte of the
// text it stands for: a separating break written "; " stands for the break.
struct TJoinedText {
    std::string Text;
    std::vector<std::size_t> Origin;

    void Append(std::string_view part, std::size_t origin, bool fromText) {
        Text += part;
        for (std::size_t k = 0; k < part.size(); ++k) Origin.push_back(fromText ? origin + k : origin);
    }
};

TJoinedText JoinWithOrigins(const std::string& text) {
    // Each line with the offset it starts at; a line ends at CR, LF or CR LF.
    std::vector<std::pair<std::string_view, std::size_t>> lines;
    const std::string_view all(text);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find_first_of("\r\n", start), all.size());
        lines.emplace_back(all.substr(start, end - start), start);
        if (end == all.size()) break;
        start = end + (all.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    TJoinedText joined;
    if (lines.empty()) return joined;
    const auto isBlankLine = [](const auto& line) { return std::all_of(line.first.begin(), line.first.end(), IsBlank); };
    // Breaks after this line are followed by blanks only.
    const auto lastShownLine = std::find_if_not(lines.rbegin(), lines.rend(), isBlankLine);
    const std::size_t lastLine = lastShownLine == lines.rend() ? 0 : static_cast<std::size_t>(lines.rend() - lastShownLine - 1);
    joined.Append(lines.front().first, lines.front().second, true);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const auto& [line, origin] = lines[k];
        const auto lastShown = std::find_if_not(joined.Text.rbegin(), joined.Text.rend(), IsBlank);
        const auto firstShown = std::find_if_not(line.begin(), line.end(), IsBlank);
        const std::string_view shown(joined.Text.data(), static_cast<std::size_t>(joined.Text.rend() - lastShown));
        const bool separates = lastShown != joined.Text.rend() && !ContinuesOnNextLine(shown) && k <= lastLine &&
                               (firstShown == line.end() || *firstShown != ';');
        // The break is the byte before the line (LF, or the CR of CR LF).
        if (separates) joined.Append("; ", origin - (origin >= 2 && all.substr(origin - 2, 2) == "\r\n" ? 2 : 1), false);
        joined.Append(line, origin, true);
    }
    return joined;
}

// [start, end) of each piece of a text on one line, cut at every ";".
std::vector<std::pair<std::size_t, std::size_t>> PieceBounds(const std::string& oneLine) {
    std::vector<std::pair<std::size_t, std::size_t>> bounds;
    std::size_t start = 0;
    for (std::size_t end; (end = oneLine.find(';', start)) != std::string::npos; start = end + 1)
        bounds.emplace_back(start, end);
    if (start < oneLine.size()) bounds.emplace_back(start, oneLine.size());
    return bounds;
}

}  // namespace

std::string TrimControls(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string JoinFormulaLines(const std::string& text) { return JoinWithOrigins(text).Text; }

std::vector<std::string> SplitFormulaText(const std::string& text) {
    const TJoinedText joined = JoinWithOrigins(text);
    std::vector<std::string> pieces;
    for (const auto& [start, end] : PieceBounds(joined.Text)) pieces.push_back(joined.Text.substr(start, end - start));
    return pieces;
}

std::vector<TTextSpan> FormulaPieceSpans(const std::string& text) {
    const TJoinedText joined = JoinWithOrigins(text);
    std::vector<TTextSpan> spans;
    for (auto [start, end] : PieceBounds(joined.Text)) {
        while (start < end && IsBlank(joined.Text[start])) ++start;
        while (end > start && IsBlank(joined.Text[end - 1])) --end;
        if (start < end) {
            spans.push_back({joined.Origin[start], joined.Origin[end - 1] + 1});
            continue;
        }
        // An empty piece is shown by the separator after it, or at the end by the one before.
        const std::size_t at = start < joined.Text.size() ? start : start - 1;
        const std::size_t origin = joined.Origin.empty() ? 0 : joined.Origin[std::min(at, joined.Origin.size() - 1)];
        spans.push_back({origin, std::min(origin + 1, text.size())});
    }
    return spans;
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
