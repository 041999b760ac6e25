#pragma once

#include <cstddef>
#include <vector>

#include "common/ByteArray.h"
#include "formula/PostfixReader.h"

namespace vantorel {

// A formula's postfix code read into tokens, with the deepest evaluation
// stack it needs.
struct TPostfixTokens {
    std::vector<PostfixToken> Tokens;
    std::size_t MaxDepth = 0;
};

// Reads a whole postfix code. Throws Error for one that is not well formed:
// an operator or function without its operands, or more than one value
// left. An empty code gives no tokens.
TPostfixTokens ReadPostfixTokens(ByteSpan postfix);

// Whether tokens[k] is the logarithm of a power b^a, which the parser codes
// as a, b, ln, *, exp: the exponent beneath the base.
bool IsPowerAt(const std::vector<PostfixToken>& tokens, std::size_t k);

}  // namespace vantorel
