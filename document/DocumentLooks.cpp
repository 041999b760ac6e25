#include "document/DocumentLooks.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "common/Error.h"
#include "document/TextLines.h"

namespace vantorel {
namespace {

constexpr std::string_view kDefaultColourWord = "default";
constexpr std::string_view kShownWord = "shown";
constexpr std::string_view kHiddenWord = "hidden";
// "#" and six hex digits.
constexpr std::size_t kColourWordLength = 7;

std::int32_t HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void Refuse(std::int32_t lineNumber, const std::string& field, std::int32_t k, const std::string& why) {
    throw Error("line " + std::to_string(lineNumber) + " (" + field + " of formula " + std::to_string(k) + "): " + why);
}

}  // namespace

bool ReadColourWord(std::string_view word, TColor32& colour) {
    if (word.size() != kColourWordLength || word[0] != '#') return false;
    colour = 0xFF000000u;
    for (std::size_t n = 1; n < word.size(); ++n) {
        const std::int32_t digit = HexDigit(word[n]);
        if (digit < 0) return false;
        colour |= static_cast<TColor32>(digit) << (4 * (kColourWordLength - 1 - n));
    }
    return true;
}

std::string LookLine(const TFormulaLook& look) {
    std::string colour(kDefaultColourWord);
    if (look.Colour) {
        std::array<char, kColourWordLength + 1> word{};
        std::snprintf(word.data(), word.size(), "#%06x", static_cast<unsigned>(*look.Colour & 0xFFFFFFu));
        colour = word.data();
    }
    return colour + " " + std::string(look.Shown ? kShownWord : kHiddenWord);
}

TFormulaLook ReadLookLine(const std::string& line, std::int32_t lineNumber, std::int32_t k) {
    const std::string_view text = TrimBlanks(line);
    const std::size_t gap = text.find_first_of(kBlanks);
    const std::string_view colourWord = text.substr(0, gap);
    const std::string_view shownWord = gap == std::string_view::npos ? std::string_view{} : TrimBlanks(text.substr(gap));

    TFormulaLook look;
    TColor32 colour = 0;
    if (ReadColourWord(colourWord, colour)) {
        look.Colour = colour;
    } else if (colourWord != kDefaultColourWord) {
        Refuse(lineNumber, "colour", k, QuotedLine(std::string(colourWord)) + " is not a colour such as #ff8000 or default");
    }
    if (shownWord == kHiddenWord) {
        look.Shown = false;
    } else if (shownWord != kShownWord) {
        Refuse(lineNumber, "visibility", k, QuotedLine(std::string(shownWord)) + " is neither shown nor hidden");
    }
    return look;
}

}  // namespace vantorel
