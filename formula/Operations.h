#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

#include "common/ByteArray.h"
#include "formula/Functions.h"
#include "formula/RowsByCode.h"

namespace vantorel {

// The tokens of the postfix code other than the operand references and the
// functions of one argument: the constants 1 and pi, the four arithmetic
// operators, negation, and min and max.
enum class Operation : std::uint8_t { One, Pi, Add, Subtract, Multiply, Divide, Negate, Min, Max };
inline constexpr std::size_t kOperationCount = static_cast<std::size_t>(Operation::Max) + 1;

// How a token moves the evaluation stack, which is its arity: an operand
// pushes a value, a binary operator takes two and leaves one, a function
// (negation among them) replaces the top.
enum class TokenClass : std::uint8_t { Operand, BinaryOperator, Function };

// How tightly an operation holds its operands in a formula, loosest first.
// A sum's terms are products, a product's factors are powers with an
// optional minus before them (-x^2 is -(x^2)), and primaries (numbers,
// letters, brackets and calls) bind tightest.
enum class Precedence : std::uint8_t { Sum, Product, Negation, Power, Primary };

// Where an operation is defined. Outside it the generated code returns 0
// in its place, whose zeros are no curve.
enum class OperationDomain : std::uint8_t {
    Everywhere,
    NonZeroDivisor,  // b != 0
};

// Whether the operand b on top lies in the domain; a NaN counts as inside
// every one.
constexpr bool InDomain(OperationDomain domain, double b) {
    switch (domain) {
    case OperationDomain::Everywhere: return true;
    case OperationDomain::NonZeroDivisor: return b != 0;
    }
    // Every domain returns above; an enum takes no other value here.
    __builtin_unreachable();
}

struct OperationInfo {
    Operation Id;
    // Its byte in the tokens and the postfix code, which no function has.
    Byte Code;
    // How a formula writes it, upper case: an operator's sign, a call's
    // name, pi's letters. The unary minus is typed as the minus it shares
    // with subtraction and has its own code from the normalised text on.
    std::string_view Spelling;
    TokenClass Class;
    Precedence Binding;
    OperationDomain Domain;
    // Its value in double precision inside its domain; b is unused by the
    // operations of fewer operands. Min and max take a, unless b lies strictly beyond it (so a
    // NaN b gives a), and their derivatives are those of the operand the
    // value takes.
    double (*Value)(double a, double b);
};

// One row per Operation, in its order.
inline constexpr std::array<OperationInfo, kOperationCount> kOperations = {{
    {Operation::One, '1', "1", TokenClass::Operand, Precedence::Primary, OperationDomain::Everywhere,
     [](double, double) { return 1.0; }},
    {Operation::Pi, 'p', "PI", TokenClass::Operand, Precedence::Primary, OperationDomain::Everywhere,
     [](double, double) { return std::numbers::pi; }},
    {Operation::Add, '+', "+", TokenClass::BinaryOperator, Precedence::Sum, OperationDomain::Everywhere,
     [](double a, double b) { return a + b; }},
    {Operation::Subtract, '-', "-", TokenClass::BinaryOperator, Precedence::Sum, OperationDomain::Everywhere,
     [](double a, double b) { return a - b; }},
    {Operation::Multiply, '*', "*", TokenClass::BinaryOperator, Precedence::Product, OperationDomain::Everywhere,
     [](double a, double b) { return a * b; }},
    {Operation::Divide, '/', "/", TokenClass::BinaryOperator, Precedence::Product, OperationDomain::NonZeroDivisor,
     [](double a, double b) { return a / b; }},
    {Operation::Negate, '#', "-", TokenClass::Function, Precedence::Negation, OperationDomain::Everywhere,
     [](double a, double) { return -a; }},
    {Operation::Min, '<', "MIN", TokenClass::BinaryOperator, Precedence::Primary, OperationDomain::Everywhere,
     [](double a, double b) { return b < a ? b : a; }},
    {Operation::Max, '>', "MAX", TokenClass::BinaryOperator, Precedence::Primary, OperationDomain::Everywhere,
     [](double a, double b) { return b > a ? b : a; }},
}};

constexpr const OperationInfo& InfoOf(Operation operation) {
    return kOperations[static_cast<std::size_t>(operation)];
}
constexpr Byte CodeOf(Operation operation) { return InfoOf(operation).Code; }

// Whether a formula calls the operation by its name on two or more
// arguments, min(a, b, c) being min(min(a, b), c): a binary operation that
// binds as a primary.
constexpr bool IsCall(const OperationInfo& info) {
    return info.Class == TokenClass::BinaryOperator && info.Binding == Precedence::Primary;
}

namespace detail {

inline constexpr RowsByCode<Operation> kOperationRows{kOperations};

}  // namespace detail

// The operation whose code is `code`, if any.
constexpr std::optional<Operation> OperationOfCode(Byte code) { return detail::kOperationRows.Find(code); }

// The codes of the binary operators that bind as `binding` does ("+-" for
// sums), in the order of kOperations.
template <Precedence binding>
inline constexpr auto kInfixCodes = [] {
    constexpr std::size_t kCount = [] {
        std::size_t count = 0;
        for (const OperationInfo& info : kOperations)
            count += info.Class == TokenClass::BinaryOperator && info.Binding == binding;
        return count;
    }();
    std::array<char, kCount> codes{};
    std::size_t next = 0;
    for (const OperationInfo& info : kOperations)
        if (info.Class == TokenClass::BinaryOperator && info.Binding == binding)
            codes[next++] = static_cast<char>(info.Code);
    return codes;
}();

template <Precedence binding>
constexpr std::string_view InfixCodes() {
    return {kInfixCodes<binding>.data(), kInfixCodes<binding>.size()};
}

// How many values a token of the class takes from the stack; it leaves one
// in their place, so the stack's depth changes by 1 minus this.
constexpr std::int32_t ValuesTaken(TokenClass tokenClass) {
    switch (tokenClass) {
    case TokenClass::Operand: return 0;
    case TokenClass::Function: return 1;
    case TokenClass::BinaryOperator: return 2;
    }
    // Every class returns above; an enum takes no other value here.
    __builtin_unreachable();
}

namespace detail {

// kOperations has one row per Operation, in its order, each with a code
// of its own (RowsByCode checks); no function has that code.
consteval bool OperationsAreSound() {
    for (const OperationInfo& info : kOperations)
        if (info.Spelling.empty() || IsFunctionCode(info.Code)) return false;
    return true;
}
static_assert(OperationsAreSound(), "every operation has a spelling and a code that no function has");

}  // namespace detail

}  // namespace vantorel
