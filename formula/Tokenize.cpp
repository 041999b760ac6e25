#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/Error.h"
#include "formula/Characters.h"
#include "formula/ConstTableLayout.h"
#include "formula/FunctionNames.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/InfByteArrays.h"
#include "formula/Lexer.h"
#include "formula/Limits.h"
#include "formula/ParserMessages.h"
#include "formula/Tokens.h"

namespace vantorel {
namespace {

constexpr std::string_view kPiSpelling = InfoOf(Operation::Pi).Spelling;

}  // namespace

NumberText ReadNumber(std::string_view text, std::size_t start) {
    std::size_t end = start;
    bool seenPoint = false;
    while (end < text.size() && (IsDigit(text[end]) || text[end] == '.')) {
        if (text[end] == '.') {
            if (seenPoint) throw Error(kNumberMiswritten);
            seenPoint = true;
        }
        ++end;
    }
    // An E right after a number is its exponent only when digits follow
    // (after a sign, if any); otherwise it is Euler's number, as in "2.E".
    end += ExponentLength(text, end);
    return {std::string(text.substr(start, end - start)), end};
}

double NumberValue(const std::string& digits) {
    double value = 0.0;
    const auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small to be anything but 0, or too large for a double: the
        // number's decimal order says which.
        const std::size_t exponentAt = std::min(digits.find_first_of("Ee"), digits.size());
        const std::string_view mantissa(digits.data(), exponentAt);
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t first = mantissa.find_first_of("123456789");
        long long order = static_cast<long long>(point) - static_cast<long long>(first);
        if (first > point) ++order;
        if (exponentAt < digits.size()) {
            const bool negative = digits[exponentAt + 1] == '-';
            long long exponent = 0;
            const auto read = std::from_chars(digits.data() + exponentAt + 1 + (digits[exponentAt + 1] == '+'),
                                              digits.data() + digits.size(), exponent);
            // An exponent of more digits than a long holds is below or above every order.
            if (read.ec == std::errc::result_out_of_range) return negative ? 0.0 : HUGE_VAL;
            order += exponent;
        }
        return order > 0 ? HUGE_VAL : 0.0;
    }
    return value;
}

void TFunctionParserBytes_64::Tokenize() {
    const std::string_view text = NormalText;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (IsDigit(c)) {
            const NumberText number = ReadNumber(text, at);
            const double value = NumberValue(number.Digits);
            if (value == 1.0) {
                WriteByte(Tokens, kOneToken);
            } else {
                WriteBytes(Tokens, NumberCell(value));
            }
            at = number.End;
        } else if (IsLetter(c)) {
            std::size_t end = at;
            while (end < text.size() && IsLetter(text[end])) ++end;
            const bool beforeParenthesis = end < text.size() && text[end] == '(';
            bool endsInFunction = beforeParenthesis;
            WriteBytes(Tokens, SplitIdentifier(text.substr(at, end - at), endsInFunction));
            if (beforeParenthesis && !endsInFunction) WriteByte(Tokens, '*');
            at = end;
        } else if (c == '.') {
            throw Error(kNumberMiswritten);
        } else {
            WriteByte(Tokens, static_cast<Byte>(c));
            ++at;
        }
    }
}

ByteArray TFunctionParserBytes_64::NumberCell(double value) {
    if (LastCell >= kHighestCell) throw Error(kTooManyNumbers);
    ++LastCell;
    if (ConstTable.size() <= LastCell) ConstTable.resize(LastCell + 16u, 0.0);
    ConstTable[LastCell] = value;
    return NumberReference(LastCell);
}

ByteArray TFunctionParserBytes_64::SplitIdentifier(std::string_view identifier,
                                                   bool& followedByParenthesis) {
    std::size_t factorEnd = identifier.size();  // letters before this are factors
    ByteArray functionPart;
    if (followedByParenthesis && identifier.size() > 1) {
        followedByParenthesis = false;
        for (std::size_t start = 0; start < identifier.size(); ++start) {
            const char code = FindFunctionName(identifier.substr(start));
            if (code == kNoFunction) continue;
            if (code == kIntegralCode) throw Error(kNoIntegrals);
            followedByParenthesis = true;
            if (start == 0) return {static_cast<Byte>(code)};
            functionPart = {'*', static_cast<Byte>(code)};
            factorEnd = start;
            break;
        }
    } else {
        followedByParenthesis = false;
    }

    // Factors are read right to left, so that the rightmost letter decides
    // between the two messages; they are put together left to right.
    std::vector<ByteArray> factors;
    for (std::size_t end = factorEnd; end > 0;) {
        const char letter = identifier[end - 1];
        const bool rightmost = end == factorEnd;
        const auto position = Letters.find(letter);
        if (position != std::string::npos) {
            const auto k = static_cast<std::int32_t>(position) + 1;
            factors.push_back(k <= NumVars ? VariableReference(k)
                                           : ParameterReference(ParameterCell(k - NumVars - 1)));
            UsedLetters.set(static_cast<unsigned char>(letter));
            end -= 1;
        } else if (identifier.substr(0, end).ends_with(kPiSpelling)) {
            factors.push_back({kPiToken});
            end -= kPiSpelling.size();
        } else if (letter == kEulerLetter) {
            // No x87 instruction loads e, so it is a number of the table.
            factors.push_back(NumberCell(std::numbers::e));
            end -= 1;
        } else {
            throw Error(rightmost ? kMisspelled : kSintaxFault);
        }
    }
    ByteArray result;
    for (auto factor = factors.rbegin(); factor != factors.rend(); ++factor) {
        if (!result.empty()) AppendByte(result, '*');
        AppendBytes(result, *factor);
    }
    AppendBytes(result, functionPart);
    return result;
}

}  // namespace vantorel
