#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantorel {

// The tokens that have a template, in the order of every code kind's token
// table: `1`, `p`, the binary operators, `#`, then the functions `A` to `R`.
enum class TokenRow : std::uint8_t {
    One, Pi,
    Add, Subtract, Multiply, Divide,
    Negate,
    Cos, Sin, Exp, Sqr, Sqrt, Ln, Tan, Sinh, Cosh, Tanh,
    Arcsin, Arccos, Arctan, Abs, Cot, Arccosh, Arctanh, Arcsinh,
};
inline constexpr std::size_t kTokenRowCount = static_cast<std::size_t>(TokenRow::Arcsinh) + 1;

// A code kind's token table: one row per TokenRow, each row naming its token
// in its member Token. A table with a row too many does not compile; one with
// a row missing or out of order fails OneRowPerToken.
template <class Row>
using TokenTable = std::array<Row, kTokenRowCount>;

template <class Row>
consteval bool OneRowPerToken(const TokenTable<Row>& table) {
    for (std::size_t k = 0; k < kTokenRowCount; ++k)
        if (table[k].Token != static_cast<TokenRow>(k)) return false;
    return true;
}

template <class Row>
constexpr const Row& RowFor(const TokenTable<Row>& table, TokenRow token) {
    return table[static_cast<std::size_t>(token)];
}

}  // namespace vantorel
