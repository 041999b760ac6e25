#include <string_view>
#include <vector>

#include "common/Error.h"
#include "formula/Characters.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/Functions.h"
#include "formula/Operations.h"
#include "formula/Limits.h"
#include "formula/ParserMessages.h"

namespace vantorel {
namespace {

// The length of the exponent that starts at `at` when it follows a
// number's last digit or point directly; 0 when the E there is a letter,
// Euler's number. Between a number and digits an E is always the exponent:
// 2e3 is 2000, never 2*e*3.
std::size_t NumberExponentLength(const std::string& text, std::size_t at, char last, char previous) {
    if (!(IsDigit(last) || last == '.') || previous == ' ') return 0;
    return ExponentLength(text, at);
}

// The signs people type for a root, pi and a square, in UTF-8.
constexpr std::string_view kRootSign = "\xE2\x88\x9A";
constexpr std::string_view kPiSign = "\xCF\x80";
constexpr std::string_view kSquareSign = "\xC2\xB2";

// The text with every root, pi and square sign written out in the
// formula's own words: pi between blanks, so that it stands apart from the
// letters around it; a square as ^2; a root as SQRT, whose argument gets
// brackets when it has none: a number, a letter or pi. Any other text stays
// as it was.
std::string SpelledSigns(const std::string& text) {
    std::string spelled;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = std::string_view(text).substr(at);
        if (rest.starts_with(kPiSign)) {
            spelled += " PI ";
            at += kPiSign.size();
        } else if (rest.starts_with(kSquareSign)) {
            spelled += "^2";
            at += kSquareSign.size();
        } else if (rest.starts_with(kRootSign)) {
            spelled += "SQRT";
            at += kRootSign.size();
            std::size_t end = at;
            if (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) {
                while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) ++end;
            } else if (end < text.size() && IsLetter(text[end])) {
                ++end;
            } else if (std::string_view(text).substr(end).starts_with(kPiSign)) {
                spelled += "( PI )";
                at = end + kPiSign.size();
                continue;
            }
            if (end > at) {
                spelled += "(" + text.substr(at, end - at) + ")";
                at = end;
            }
        } else {
            spelled += text[at];
            ++at;
        }
    }
    return spelled;
}

// The brackets still open, innermost last: a bar closes only the bar that
// opened last at its level, as a bracket does. The brackets of a call of min
// or max separate its arguments by commas, which elsewhere are decimal points.
enum class Bracket : char { Round, Bar, Call };

// Whether the letters just written end in the name of a binary function, so
// that the bracket that follows holds its arguments.
bool EndsInBinaryFunction(std::string_view text) {
    for (const OperationInfo& operation : kOperations)
        if (IsCall(operation) && text.ends_with(operation.Spelling)) return true;
    return false;
}

// The name that |a| stands for.
constexpr std::string_view kBarFunction = InfoOf(Function::Abs).Names.substr(0, InfoOf(Function::Abs).Names.find(' '));

// Whether an operand or a closing bracket ends the text so far: then a bar
// closes the bar that is open, and otherwise opens one.
bool EndsOperand(char last) { return IsDigit(last) || IsLetter(last) || last == ')' || last == '.'; }

}  // namespace

// Canonical text: upper case, no blanks, one kind of bracket and decimal
// point, "#" for a unary minus (also one right after "^"), "^" for "**",
// every implicit multiplication written out and |a| as ABS(a); a number's
// exponent (1.5E-6) kept as typed, and "," kept between the arguments of
// min and max. A tab is a blank; the signs of a root, pi and a square are
// read as SQRT, PI and ^2.
void TFunctionParserBytes_64::Normalize() {
    for (char& c : Text) c = UpperCase(c);
    if (Text.find_first_of("\xE2\xCF\xC2") != std::string::npos) Text = SpelledSigns(Text);
    NormalText.clear();
    if (Text.empty()) throw Error(kEmptyField);

    char last = '(';
    char previous = '(';
    std::vector<Bracket> open;
    const auto push = [&](Bracket bracket) {
        open.push_back(bracket);
        if (open.size() > static_cast<std::size_t>(kMaxBracketDepth)) throw Error(kNestedTooDeeply);
    };
    const auto append = [&](char c) {
        NormalText += c;
        last = c;
    };
    for (std::size_t at = 0; at < Text.size(); ++at) {
        const char c = Text[at];
        // Written as it stands: no multiplication before the E or its
        // digits, and its minus is no unary minus.
        if (const std::size_t exponent = NumberExponentLength(Text, at, last, previous); exponent > 0) {
            NormalText.append(Text, at, exponent);
            last = NormalText.back();
            at += exponent - 1;
            previous = last;
            continue;
        }
        switch (c) {
        case '\t': case '\n': case '\r': case ' ':
            break;
        case ',':
            append(!open.empty() && open.back() == Bracket::Call ? ',' : '.');
            break;
        case '\'': case '.':
            append('.');
            break;
        case '(': case '[': case '{':
            if (last == ')' || IsDigit(last)) NormalText += '*';
            push(IsLetter(last) && EndsInBinaryFunction(NormalText) ? Bracket::Call : Bracket::Round);
            append('(');
            break;
        case ')': case ']': case '}':
            if (open.empty()) throw Error(kCheckParentheses);
            if (open.back() == Bracket::Bar) throw Error(kCheckBars);
            append(')');
            open.pop_back();
            break;
        case '|':
            if (EndsOperand(last) && !open.empty() && open.back() == Bracket::Bar) {
                append(')');
                open.pop_back();
                break;
            }
            if (EndsOperand(last)) NormalText += '*';
            NormalText += kBarFunction;
            append('(');
            push(Bracket::Bar);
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
            if (last != '(' && last != ',') append('+');
            break;
        case '-':
            // Right after "^" the minus negates the exponent: x^-2 is x^(-2).
            append(last == '(' || last == ',' || last == '^' ? '#' : '-');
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
        // A tab parts two numbers as a space does: 2<tab>3 is 2*3.
        previous = c == '\t' ? ' ' : c;
    }
    if (!open.empty()) throw Error(open.back() == Bracket::Bar ? kCheckBars : kCheckParentheses);
}

}  // namespace vantorel
