#pragma once

#include <cstdint>

#include "formula/PostfixReader.h"
#include "jit/TemplateBuilder.h"
#include "formula/TokenRow.h"

namespace vantorel {

// What one code kind appends for a token: the free x87 registers its template
// needs (for the value code, the peak number of extra registers the template
// uses), then the template.
struct TokenCode {
    std::int32_t Room;
    TemplateView Template;
};

// A token's code in each of the three kinds.
struct TokenCodes {
    TokenRow Token;
    TokenCode Value;
    TokenCode FirstOrder;
    TokenCode SecondOrder;
};

// One row per TokenRow, in its order.
extern const TokenTable<TokenCodes> kTokenCodes;

// The codes of a token other than an operand reference: its row's, or for
// the logarithm and the exponential of a power a^b those that give it its
// sign (a real power of a negative base where b is whole, or where the
// parser found b a fraction of odd denominator).
const TokenCodes& CodesOf(const PostfixToken& token);

}  // namespace vantorel
