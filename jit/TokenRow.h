#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "formula/Functions.h"

namespace vantorel {

// The tokens other than the functions that have a template: `1`, `p`, the
// binary operators, `#`, and min and max (binary operators too, in the order
// of BinaryFunction).
enum class Operation : std::uint8_t { One, Pi, Add, Subtract, Multiply, Divide, Negate, Min, Max };
inline constexpr std::size_t kOperationCount = static_cast<std::size_t>(Operation::Max) + 1;

// A row of every code kind's token table: the operations in their order,
// then the functions in theirs.
class TokenRow {
public:
    constexpr TokenRow(Operation operation) : Row(static_cast<std::size_t>(operation)) {}
    constexpr TokenRow(Function function) : Row(kOperationCount + static_cast<std::size_t>(function)) {}
    constexpr TokenRow(BinaryFunction function)
        : Row(static_cast<std::size_t>(Operation::Min) + static_cast<std::size_t>(function)) {}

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
static_assert(TokenRow(BinaryFunction::Min) == TokenRow(Operation::Min) &&
                  TokenRow(BinaryFunction::Max) == TokenRow(Operation::Max) &&
                  kBinaryFunctionCount == 2,
              "min and max are the last operations, in the order of BinaryFunction");

// A code kind's token table: one row per TokenRow, each row naming its token
// in its member Token. A table with a row too many does not compile; one with
// a row missing or out of order fails OneRowPerToken.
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
