#include <cstdlib>
#include <numeric>

#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/PostfixConversion.h"
#include "formula/Tokens.h"

namespace vantorel {

OddRoot TFunctionParserBytes_64::OddRootExponent(std::int32_t first, std::int32_t last,
                                                 const std::vector<std::int32_t>& closing) const {
    const Byte* tokens = Tokens.Data;
    // Brackets around the whole and a minus before it change no parity.
    while (first < last) {
        if (tokens[first] == '(' && closing[static_cast<std::size_t>(first)] == last) {
            ++first;
            --last;
        } else if (tokens[first] == kNegateToken) {
            ++first;
        } else {
            break;
        }
    }
    constexpr std::string_view kOperators = "+-*/^,";
    const OperatorFound division = FindOperator(first, tokens, last, kOperators, closing);
    const std::int32_t denominatorFirst = division.End + 2;
    if (division.Operator != '/' || FindOperator(denominatorFirst, tokens, last, kOperators, closing).Operator != '?')
        return OddRoot::None;
    std::int32_t p;
    std::int32_t q;
    if (!IsIntegerExponent(first, division.End, p) || !IsIntegerExponent(denominatorFirst, last, q) || q == 0)
        return OddRoot::None;
    const std::int64_t common = std::gcd(std::int64_t{p}, std::int64_t{q});
    const std::int64_t numerator = p / common;
    const std::int64_t denominator = std::llabs(q / common);
    if (denominator == 1 || denominator % 2 == 0) return OddRoot::None;
    return numerator % 2 == 0 ? OddRoot::EvenPower : OddRoot::OddPower;
}

}  // namespace vantorel
