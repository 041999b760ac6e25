#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantorel {

// The classes of the characters of a formula's text. Letters are upper case
// from the normalised text on; every locale reads them alike.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char LowerCase(char c) { return IsLetter(c) ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string UpperCase(std::string text) {
    for (char& c : text) c = UpperCase(c);
    return text;
}

// The letter of a number's exponent in the normalised text.
inline constexpr char kExponentLetter = 'E';

// The length of the exponent that starts at `at` ("E", an optional sign,
// digits), or 0 when no digits follow the E and its sign: then the E is a
// letter of its own, Euler's number.
constexpr std::size_t ExponentLength(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] != kExponentLetter) return 0;
    std::size_t end = at + 1;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    if (end >= text.size() || !IsDigit(text[end])) return 0;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - at;
}

}  // namespace vantorel
