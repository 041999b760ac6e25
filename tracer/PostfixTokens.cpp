#include "tracer/PostfixTokens.h"

#include "common/Error.h"

namespace vantorel {

TPostfixTokens ReadPostfixTokens(ByteSpan postfix) {
    TPostfixTokens result;
    PostfixReader reader(postfix);
    while (!reader.AtEnd()) result.Tokens.push_back(reader.Next());
    if (!result.Tokens.empty() && reader.Depth() != 1) throw Error(EFailedAnalysis);
    result.MaxDepth = reader.MaxDepth();
    return result;
}

bool IsPowerAt(const std::vector<PostfixToken>& tokens, std::size_t k) {
    return tokens[k].Power == PowerPart::Logarithm;
}

}  // namespace vantorel
