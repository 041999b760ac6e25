#include "tracer/PostfixTokens.h"

#include <algorithm>

#include "common/Error.h"

namespace vantorel {

TPostfixTokens ReadPostfixTokens(ByteSpan postfix) {
    TPostfixTokens result;
    std::size_t depth = 0;
    for (std::size_t position = 0; position < postfix.size();) {
        const PostfixToken token = ReadToken(postfix, position);
        if (token.Class == TokenClass::Operand) ++depth;
        if (token.Class == TokenClass::BinaryOperator) {
            if (depth < 2) throw Error(EFailedAnalysis);
            --depth;
        }
        if (token.Class == TokenClass::Function && depth < 1) throw Error(EFailedAnalysis);
        result.MaxDepth = std::max(result.MaxDepth, depth);
        result.Tokens.push_back(token);
    }
    if (!result.Tokens.empty() && depth != 1) throw Error(EFailedAnalysis);
    return result;
}

bool IsPowerAt(const std::vector<PostfixToken>& tokens, std::size_t k) {
    return tokens[k].Power == PowerPart::Logarithm;
}

}  // namespace vantorel
