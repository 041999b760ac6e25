#pragma once

#include <array>
#include <cstddef>

#include "formula/Functions.h"
#include "formula/Operations.h"

namespace vantorel {

// A row of every table that gives each token other than an operand
// reference something of its own (the code generators' templates): the
// operations in their order, then the functions in theirs.
class TokenRow {
public:
    constexpr TokenRow(Operation operation) : Row(static_cast<std::size_t>(operation)) {}
    constexpr TokenRow(Function function) : Row(kOperationCount + static_cast<std::size_t>(function)) {}

    constexpr std::size_t Index() const { return Row; }
    constexpr bool IsFunction() const { return Row >= kOperationCount; }
    // Which one the row is; the other is no question to ask of it.
    constexpr Operation OperationOf() const { return static_cast<Operation>(Row); }
    constexpr Function FunctionOf() const { return static_cast<Function>(Row - kOperationCount); }

    constexpr bool operator==(const TokenRow&) const = default;

private:
    std::size_t Row;
};
inline constexpr std::size_t kTokenRowCount = kOperationCount + kFunctionCount;

// A table with one row per TokenRow, each row naming its token in its
// member Token. A table with a row too many does not compile; one with a row
// missing or out of order fails OneRowPerToken.
template <class Row>
using TokenTable = std::array<Row, kTokenRowCount>;

template <class Row>
consteval bool OneRowPerToken(const TokenTable<Row>& table) {
    for (std::size_t k = 0; k < kTokenRowCount; ++k)
        if (table[k].Token.Index() != k) return false;
    return true;
}

template <class Row>
constexpr const Row& RowFor(const TokenTable<Row>& table, TokenRow token) {
    return table[token.Index()];
}

}  // namespace vantorel
