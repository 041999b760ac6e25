#include "formula/PowerExpansion.h"

#include <cmath>
#include <limits>
#include <vector>

#include "common/Error.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/Functions.h"
#include "formula/InfByteArrays.h"
#include "formula/Limits.h"
#include "formula/ParserMessages.h"
#include "formula/PostfixConversion.h"
#include "formula/Tokens.h"

namespace vantorel {
namespace {

// P(0) = 1, P(1) = base, P(m) = D(P(m div 2)) followed by *base when m is odd.
ByteArray RepeatedSquares(ByteSpan base, std::uint32_t m) {
    if (m == 0) return {kOneToken};
    if (m == 1) return ByteArray(base.begin(), base.end());
    ByteArray tokens = {CodeOf(Function::Sqr), '('};
    AppendBytes(tokens, RepeatedSquares(base, m / 2));
    AppendByte(tokens, ')');
    if (m % 2 == 1) {
        AppendByte(tokens, '*');
        AppendBytes(tokens, base);
    }
    return tokens;
}

// Deepest bracket nesting of a token sequence.
std::int32_t BracketDepth(const OpenByteArray& tokens) {
    std::int32_t depth = 0;
    std::int32_t deepest = 0;
    for (std::int32_t at = 0; at <= tokens.LastIndex;) {
        const Byte b = tokens.Data[at];
        if (b == '(' && ++depth > deepest) deepest = depth;
        if (b == ')') --depth;
        at += b == kOperandReference ? kReferenceLength : 1;
    }
    return deepest;
}

}  // namespace

ByteArray PowerTokens(ByteSpan base, std::int32_t n) {
    const std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    ByteArray tokens = RepeatedSquares(base, m);
    if (n >= 0) {
        PrependByte(tokens, '(');
        AppendByte(tokens, ')');
    } else {
        PrependBytes(tokens, ByteArray{'(', '1', '/', '('});
        AppendBytes(tokens, ByteArray{')', ')'});
    }
    return tokens;
}

bool TFunctionParserBytes_64::IsIntegerExponent(std::int32_t first, std::int32_t last,
                                                std::int32_t& exponent) const {
    const Byte* tokens = Tokens.Data;
    // Peel matching outer brackets without recursion.
    while (last >= first && tokens[first] == '(' && tokens[last] == ')') {
        ++first;
        --last;
    }
    if (last < first) return false;
    const bool negated = tokens[first] == kNegateToken;
    if (negated) ++first;
    std::int64_t n;
    if (first <= last && tokens[first] == kOneToken && last == first) {
        n = 1;
    } else if (first <= last && tokens[first] == kOperandReference && last - first == 3 &&
               tokens[first + 1] == kNumberOperand) {
        const std::int32_t cell = ReferenceIndex(tokens + first);
        const double value = ConstTable[cell];
        // Exponents beyond the 32-bit range are left to the general power.
        if (cell <= LastParamCell || std::trunc(value) != value ||
            std::fabs(value) > std::numeric_limits<std::int32_t>::max())
            return false;
        n = static_cast<std::int64_t>(value);
    } else {
        return false;
    }
    exponent = static_cast<std::int32_t>(negated ? -n : n);
    return true;
}

// A reference cannot be recognised reading backwards (its index bytes may
// equal 0xFF or a bracket), so token starts are found by a forward walk.
std::int32_t TFunctionParserBytes_64::FindOperandStart(std::int32_t position,
                                                       std::string_view stopSet) const {
    std::vector<std::int32_t> starts;
    for (std::int32_t at = 0; at <= position;) {
        starts.push_back(at);
        at += Tokens.Data[at] == kOperandReference ? kReferenceLength : 1;
    }
    std::int32_t depth = 0;
    for (auto token = starts.rbegin(); token != starts.rend(); ++token) {
        const Byte b = Tokens.Data[*token];
        if (b == kOperandReference) continue;
        if (b == ')') ++depth;
        if (b == '(') --depth;
        if (depth < 0 || (depth == 0 && stopSet.find(static_cast<char>(b)) != std::string_view::npos))
            return *token + 1;
    }
    return 0;
}

void TFunctionParserBytes_64::ExpandPowers() {
    if (Tokens.LastIndex < 2) return;
    // Positions are examined one by one from 1, stopping after the first one
    // at or past LastIndex - 2 (re-read after each change), so a final ^1 is
    // left to the general power code. Bytes inside a reference are never
    // taken for "^".
    std::int32_t referenceEnd = Tokens.Data[0] == kOperandReference ? kReferenceLength - 1 : -1;
    for (std::int32_t at = 1;;) {
        std::int32_t next = at + 1;
        if (at > referenceEnd) {
            if (Tokens.Data[at] == kOperandReference) {
                referenceEnd = at + kReferenceLength - 1;
            } else if (Tokens.Data[at] == '^') {
                const OperatorFound exponentEnd = FindOperator(at + 1, Tokens.Data, Tokens.LastIndex, "+-*/^,");
                std::int32_t n;
                if (IsIntegerExponent(at + 1, exponentEnd.End, n)) {
                    const std::int32_t baseStart = FindOperandStart(at - 1, "+-*/^#,");
                    const ByteArray replacement = PowerTokens(
                        ByteSpan(Tokens.Data + baseStart, static_cast<std::size_t>(at - baseStart)), n);
                    DeleteBytes(Tokens, baseStart, exponentEnd.End);
                    const auto needed = static_cast<std::int64_t>(replacement.size()) + Tokens.LastIndex + 1;
                    if (needed > kMaxExpandedTokenBytes) throw Error(kPowersTooLarge);
                    if (Tokens.MaxIndex < needed) {
                        TokenStore.resize(static_cast<std::size_t>(needed + 50));
                        Tokens.MaxIndex = static_cast<std::int32_t>(TokenStore.size()) - 1;
                        Tokens.Data = TokenStore.data();
                    }
                    InsertBytes(replacement, Tokens, baseStart);
                    next = baseStart + static_cast<std::int32_t>(replacement.size());
                }
            }
        }
        if (!(at < Tokens.LastIndex - 2) || next > Tokens.LastIndex) break;
        at = next;
    }
    if (BracketDepth(Tokens) > kMaxBracketDepth) throw Error(kNestedTooDeeply);
}

}  // namespace vantorel
