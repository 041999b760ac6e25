#include "export/WrapParagraph.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "formula/Characters.h"

namespace vantorel {
namespace {

// A line may end at these, when they fit on it.
constexpr std::string_view kBreakCharacters = " )*+,-./:;=]}";
// A line that ends at one of these leaves it to start the next line, so that
// an operator is read with its right operand.
constexpr std::string_view kCarriedCharacters = "*+-/=";

// A tab or a line break is one space, and none at the start or after a space.
std::string Normalise(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == '\t' || c == '\n' || c == '\r') {
            if (result.empty() || result.back() == ' ') continue;
            result += ' ';
        } else {
            result += c;
        }
    }
    return result;
}

// The characters of UTF-8 text, each with its continuation bytes, so that
// no line is cut inside a character.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        characters.push_back(text.substr(start, end - start));
        start = end;
    }
    return characters;
}

// Whether the UTF-8 character is a digit.
bool IsDigit(std::string_view c) { return c.size() == 1 && vantorel::IsDigit(c[0]); }

bool IsOneOf(std::string_view c, std::string_view set) {
    return c.size() == 1 && set.find(c[0]) != std::string_view::npos;
}

// A full stop between two digits belongs to its number.
bool IsDecimalPoint(const std::vector<std::string_view>& characters, std::size_t i) {
    return characters[i] == "." && i > 0 && i + 1 < characters.size() && IsDigit(characters[i - 1]) &&
           IsDigit(characters[i + 1]);
}

// How deep in brackets each place between characters lies: [i] before
// character i, [size] after the last.
std::vector<std::int32_t> BracketDepths(const std::vector<std::string_view>& characters) {
    std::vector<std::int32_t> depths{0};
    for (const std::string_view c : characters) {
        std::int32_t depth = depths.back();
        if (IsOneOf(c, "([{")) ++depth;
        if (IsOneOf(c, ")]}") && depth > 0) --depth;
        depths.push_back(depth);
    }
    return depths;
}

// A place where the line may end: the break character's index, how deep in
// brackets the cut falls, and the line's width up to the character.
struct TBreak {
    std::size_t At;
    std::int32_t Depth;
    std::int32_t Width;
};

std::string Join(const std::vector<std::string_view>& characters, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t k = from; k < to; ++k) text += characters[k];
    return text;
}

void AddLine(TextBlock& block, const TPageText& fonts, std::string line) {
    block.Width = std::max(block.Width, fonts.TextWidth(line));
    block.Lines.push_back(std::move(line));
}

}  // namespace

std::int32_t WrapParagraph(TextBlock& block, const TPageText& fonts, std::string_view text,
                           std::int32_t maxWidth, std::int32_t firstIndent, std::int32_t nextIndent) {
    block.Width = 0;
    const std::string normalised = Normalise(text);
    if (normalised.empty()) return 0;

    const std::string indent1(static_cast<std::size_t>(std::max(firstIndent, 0)), ' ');
    const std::string indent2(static_cast<std::size_t>(std::max(nextIndent, 0)), ' ');
    const std::int32_t indentWidth = indent1.empty() ? 0 : fonts.TextWidth(indent1);
    if (fonts.TextWidth(indent1 + normalised) <= maxWidth) {
        AddLine(block, fonts, indent1 + normalised);
        return indentWidth;
    }

    // The current line is its start (an indentation, perhaps with a carried
    // operator) followed by characters[lineBegin .. i].
    const std::vector<std::string_view> characters = Characters(normalised);
    const std::vector<std::int32_t> depths = BracketDepths(characters);
    std::string lineStart = indent1;
    std::size_t lineBegin = 0;
    std::int32_t width = indentWidth;
    // The last break of the line, and the last of those least deep in
    // brackets: a formula is cut between its terms, not inside sin(7*x),
    // unless that leaves its line less than half full.
    std::optional<TBreak> lastBreak;
    std::optional<TBreak> shallowBreak;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string_view c = characters[i];
        const std::int32_t characterWidth = fonts.TextWidth(c);
        if (width + characterWidth <= maxWidth && IsOneOf(c, kBreakCharacters) && !IsDecimalPoint(characters, i)) {
            // A space or a carried operator is cut before, the others after.
            const bool cutBefore = c == " " || IsOneOf(c, kCarriedCharacters);
            lastBreak = TBreak{i, depths[cutBefore ? i : i + 1], width + characterWidth};
            if (!shallowBreak || lastBreak->Depth <= shallowBreak->Depth) shallowBreak = lastBreak;
        }
        width += characterWidth;
        const std::optional<TBreak>& chosen =
            shallowBreak && 2 * shallowBreak->Width >= maxWidth ? shallowBreak : lastBreak;
        const std::size_t breakAt = chosen ? chosen->At : std::string::npos;

        if (i + 1 == characters.size()) {
            AddLine(block, fonts, lineStart + Join(characters, lineBegin, characters.size()));
            break;
        }
        // A character that overflows a line with nothing of its own yet
        // stays on it, so that every line takes at least one character.
        if (width <= maxWidth || (breakAt == std::string::npos && i == lineBegin)) continue;

        std::string nextStart = indent2;
        std::size_t nextBegin = i;
        if (breakAt == std::string::npos) {
            AddLine(block, fonts, lineStart + Join(characters, lineBegin, i));
        } else if (characters[breakAt] == " ") {
            AddLine(block, fonts, lineStart + Join(characters, lineBegin, breakAt));
            nextBegin = breakAt + 1;
        } else if (IsOneOf(characters[breakAt], kCarriedCharacters)) {
            AddLine(block, fonts, lineStart + Join(characters, lineBegin, breakAt));
            nextStart += characters[breakAt];
            nextBegin = breakAt + 1;
        } else {
            AddLine(block, fonts, lineStart + Join(characters, lineBegin, breakAt + 1));
            nextBegin = breakAt + 1;
        }
        lineStart = nextStart;
        lineBegin = nextBegin;
        width = fonts.TextWidth(lineStart);
        lastBreak.reset();
        shallowBreak.reset();
        // The loop's step brings i to nextBegin.
        i = nextBegin - 1;
    }
    return indentWidth;
}

}  // namespace vantorel
