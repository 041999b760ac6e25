#pragma once

#include <cstdint>

#include "formula/PostfixReader.h"
#include "jit/Generator.h"
#include "jit/TokenCodes.h"

namespace vantorel {

// Every operand reference pushes one value: it needs one free register.
inline constexpr std::int32_t kOperandRoom = 1;

// The free registers a token needs in the code whose templates are `column`
// of kTokenCodes: one for an operand reference's value, else its template's.
inline std::int32_t RoomOf(const PostfixToken& token, TokenCode TokenCodes::*column) {
    if (token.Code == kOperandReference) return kOperandRoom;
    return (CodesOf(token).*column).Room;
}

// What sets one kind of generated code apart (value, first order, second
// order): the registers each token's template needs and the bytes it
// appends. The token walk, the register management and the size accounting
// are common to all kinds.
class CodeKind {
public:
    virtual ~CodeKind() = default;

    // Free x87 registers the token's template needs before its bytes.
    virtual std::int32_t Room(const PostfixToken& token) const = 0;
    // Appends the token's template; the walk has made room and, for a binary
    // operator, reloaded its left operand. Operands must append through
    // CodeSink::AppendOperand with their kind's longest form.
    virtual void Append(const PostfixToken& token, Generator& generator) const = 0;
    // Bytes the size pass adds to the mapping beyond the code's upper bound.
    virtual std::int32_t ExtraSize() const { return 0; }
};

}  // namespace vantorel
