#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/Limits.h"
#include "formula/ParserMessages.h"

namespace vantorel {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

// Canonical text: upper case, no blanks, one kind of bracket and decimal
// point, "#" for a unary minus, "^" for "**", and every implicit
// multiplication written out.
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
    for (const char c : Text) {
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
            append(last == '(' ? '#' : '-');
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
