#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vantorel {

// A formula text longer than this is refused before any of it is parsed: it
// is far beyond four formulas a person types, and parsing it would block
// the window.
constexpr std::size_t kMaxFormulaText = std::size_t{64} << 10;

// The text without leading and trailing characters below code 33, as every
// field is read.
std::string TrimControls(const std::string& text);

// The formula text on one line. A line break separates formulas as ";"
// does, and is written "; ", unless the text before it ends in an operator,
// a decimal comma, a relation or an opening bracket (the formula goes on), in
// ";" or in nothing but blanks, the next line begins with ";", or nothing
// but blanks follow it; such a break is left out, as the parser would
// leave it out.
std::string JoinFormulaLines(const std::string& text);

// The pieces of a formula text, cut at every ";" and every separating line
// break. A text that ends with ";" has no piece after it and an empty text
// has none; two separators in a row, or one at the start, give an empty
// piece.
std::vector<std::string> SplitFormulaText(const std::string& text);

// Bytes [Begin, End) of a text.
struct TTextSpan {
    std::size_t Begin = 0;
    std::size_t End = 0;

    bool operator==(const TTextSpan&) const = default;
};

// Where each piece of SplitFormulaText(text) lies in text itself, without
// the blanks at its ends, so that the field can mark it. An empty piece,
// which has no text to mark, is marked by the separator after it, or by the
// one before it when it ends the text.
std::vector<TTextSpan> FormulaPieceSpans(const std::string& text);

// What the user is told about a rejected piece: its number in the text
// (from 1), its text, and why: Formula 2 (foo(x)-y): reason.
std::string PieceMessage(std::int32_t number, const std::string& piece, const std::string& reason);

}  // namespace vantorel
