#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/Limits.h"
#include "formula/ParserMessages.h"

namespace vantorel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The length of the exponent that starts at `at` ("E", an optional sign,
// digits) when it follows a number's last digit or point directly; 0 when
// the E there is a letter, Euler's number. Between a number and digits an
// E is always the exponent: 2e3 is 2000, never 2*e*3.
std::size_t ExponentLength(const std::string& text, std::size_t at, char last, char previous) {
    if (text[at] != 'E' || !(IsDigit(last) || last == '.') || previous == ' ' || previous == '\t') return 0;
    std::size_t end = at + 1;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    if (end >= text.size() || !IsDigit(text[end])) return 0;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - at;
}

}  // namespace

// Canonical text: upper case, no blanks, one kind of bracket and decimal
// point, "#" for a unary minus (also one right after "^"), "^" for "**", and every implicit
// multiplication written out; a number's exponent (1.5E-6) kept as typed.
void TFunctionParserBytes_64::Normalize() {
    for (char& c : Text) c = UpperCase(c);
    NormalText.clear();
    if (Text.empty()) throw Error(kEmptyField);

    char last = '(';
    char previous = '(';
    std::int32_t depth = 0;
    const auto append = [&](char c) {
        NormalText += c;
        last = c;
    };
    for (std::size_t at = 0; at < Text.size(); ++at) {
        const char c = Text[at];
        // Written as it stands: no multiplication before the E or its
        // digits, and its minus is no unary minus.
        if (const std::size_t exponent = ExponentLength(Text, at, last, previous); exponent > 0) {
            NormalText.append(Text, at, exponent);
            last = NormalText.back();
            at += exponent - 1;
            previous = last;
            continue;
        }
        switch (c) {
        case '\t': case '\n': case '\r': case ' ':
            break;
        case '\'': case ',': case '.':
            append('.');
            break;
        case '(': case '[': case '{':
            if (last == ')' || IsDigit(last)) NormalText += '*';
            append('(');
            if (++depth > kMaxBracketDepth) throw Error(kNestedTooDeeply);
            break;
        case ')': case ']': case '}':
            append(')');
            --depth;
            break;
        case '*':
            if (last == '*') {
                NormalText.back() = '^';
                last = '^';
            } else {
                append('*');
            }
            break;
        case '+':
            if (last != '(') append('+');
            break;
        case '-':
            // Right after "^" the minus negates the exponent: x^-2 is x^(-2).
            append(last == '(' || last == '^' ? '#' : '-');
            break;
        case '/': case '\\':
            append('/');
            break;
        case '^':
            append('^');
            break;
        default:
            if (IsDigit(c)) {
                if (last == ')' || IsLetter(last) || (IsDigit(last) && previous == ' ')) append('*');
                append(c);
            } else if (IsLetter(c)) {
                if (last == ')' || IsDigit(last) || (IsLetter(last) && previous == ' ')) append('*');
                append(c);
            } else {
                throw Error(kIllegalCharacter);
            }
        }
        if (depth < 0) break;
        previous = c;
    }
    if (depth != 0) throw Error(kCheckParentheses);
}

}  // namespace vantorel
