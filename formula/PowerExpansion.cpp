#include "formula/PowerExpansion.h"

#include <cmath>
#include <limits>
#include <vector>

#include "common/Error.h"
#include "formula/ExpandedTokens.h"
#include "formula/FunctionParserBytes_64_Linux.h"
#include "formula/Limits.h"
#include "formula/ParserMessages.h"
#include "formula/PostfixConversion.h"
#include "formula/PowerShape.h"
#include "formula/Tokens.h"

namespace vantorel {
namespace {

// Writes a power around copies of its base's bytes.
class CopySink {
public:
    CopySink(ByteSpan base, ByteArray& tokens) : base_(base), tokens_(tokens) {}

    void Bytes(ByteSpan bytes) { tokens_.insert(tokens_.end(), bytes.begin(), bytes.end()); }
    void Base() { tokens_.insert(tokens_.end(), base_.begin(), base_.end()); }

private:
    ByteSpan base_;
    ByteArray& tokens_;
};

}  // namespace

ByteArray PowerTokens(ByteSpan base, std::int32_t n) {
    ByteArray tokens;
    CopySink sink(base, tokens);
    WritePower(sink, n);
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

// The tokens are read once, left to right, into ExpandedTokens; everything
// to the right of the scan is still the input, so the exponent is found
// there, a bracket group stepped over at once. Each byte position from 1 is
// passed in turn, stopping after the first one at or past the third last
// byte of the tokens (whose count changes with each expansion), so a final
// ^1 is left to the general power code. The bytes of a reference are passed
// without being examined, up to the last position of the reference met last:
// a position the scan keeps while an expansion moves the tokens after it, so
// that an expansion shorter than what it replaces (x^0 is "(1)") has the
// scan pass over the first bytes after it unexamined, as it does the bytes
// of a reference. A byte inside a reference is never taken for a "^".
void TFunctionParserBytes_64::ExpandPowers() {
    if (Tokens.LastIndex < 2) return;
    const Byte* input = Tokens.Data;
    const std::int32_t last = Tokens.LastIndex;
    const std::vector<std::int32_t> closing = ClosingBrackets(Tokens);
    ExpandedTokens expanded(input);
    std::int64_t referenceEnd = -1;
    bool scanning = true;
    bool changed = false;
    for (std::int32_t at = 0; at <= last;) {
        const std::int64_t position = expanded.Size();
        if (scanning && at > 0 && position > referenceEnd && input[at] == '^') {
            const std::int32_t exponentEnd = FindOperator(at + 1, input, last, "+-*/^,", closing).End;
            std::int32_t n;
            if (IsIntegerExponent(at + 1, exponentEnd, n)) {
                expanded.RaiseLastOperand(n, "+-*/^#,");
                const std::int32_t rest = last - exponentEnd;
                if (expanded.Size() + rest > kMaxExpandedTokenBytes) throw Error(kPowersTooLarge);
                // The scan goes on after the power when tokens remain and the
                // position of its "^" is still before the third last byte.
                scanning = rest > 0 && position < expanded.Size() + rest - 3;
                changed = true;
                at = exponentEnd + 1;
                continue;
            }
        }
        const std::int32_t length = input[at] == kOperandReference ? kReferenceLength : 1;
        const std::int64_t lastIndex = position + (last - at);
        for (std::int32_t k = 0; k < length && scanning; ++k) {
            const std::int64_t passed = position + k;
            if (passed > referenceEnd && input[at + k] == kOperandReference)
                referenceEnd = passed + kReferenceLength - 1;
            if (passed >= 1) scanning = passed < lastIndex - 2;
        }
        expanded.Push(at, length);
        at += length;
    }
    if (expanded.Depth() > kMaxBracketDepth) throw Error(kNestedTooDeeply);
    if (!changed) return;
    TokenStore = expanded.Bytes();
    const auto lastIndex = static_cast<std::int32_t>(TokenStore.size()) - 1;
    Tokens = {lastIndex, lastIndex, TokenStore.data()};
}

}  // namespace vantorel
