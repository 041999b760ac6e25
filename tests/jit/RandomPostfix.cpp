#include "RandomPostfix.h"

#include <array>
#include <cstdlib>

#include "PostfixBuilder.h"
#include "formula/Functions.h"
#include "formula/Operations.h"
#include "formula/Tokens.h"

namespace vantorel::testing {
namespace {

// `#`, then every function in the order of its table.
constexpr std::array<Byte, 1 + kFunctionCount> kUnaryTokens = [] {
    std::array<Byte, 1 + kFunctionCount> tokens{kNegateToken};
    for (std::size_t k = 0; k < kFunctionCount; ++k) tokens[k + 1] = kFunctions[k].Code;
    return tokens;
}();

constexpr std::string_view kArithmetic = "+-*/";
// The four of arithmetic, then min and max: every binary operator in the
// order of the operation table.
constexpr std::array<char, 6> kWithMinAndMax = [] {
    std::array<char, 6> tokens{};
    std::size_t next = 0;
    for (const OperationInfo& operation : kOperations)
        if (operation.Class == TokenClass::BinaryOperator) tokens.at(next++) = static_cast<char>(operation.Code);
    if (next != tokens.size()) throw "six binary operators";
    return tokens;
}();

// Values at and around the edges of the functions' domains: 0, the unit for
// the inverse functions, the exponential's saturation near 159.42.
constexpr double kSpecialValues[] = {0, 1, -1, 0.5, -0.5, 2, -2, 1e-3, -1e-3,
                                     150, -150, 159, -159, 160, -160, 1e3, -1e3};

}  // namespace

RandomPostfix::RandomPostfix(std::uint64_t seed, BinaryTokens binary)
    : Engine(seed),
      Operators(binary == BinaryTokens::Arithmetic ? kArithmetic
                                                   : std::string_view(kWithMinAndMax.data(), kWithMinAndMax.size())) {}

int RandomPostfix::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(Engine);
}

double RandomPostfix::Value() {
    if (Uniform(0, 3) == 0) return kSpecialValues[Uniform(0, std::size(kSpecialValues) - 1)];
    return std::uniform_real_distribution<double>(-3.0, 3.0)(Engine);
}

void RandomPostfix::AppendOperand(ByteArray& code) {
    ByteArray operand;
    switch (Uniform(0, 5)) {
    case 0: operand = kX; break;
    case 1: operand = kY; break;
    case 2: operand = Parameter(kFirstParameterCell + Uniform(0, 6)); break;
    case 3: operand = Number(kFirstNumberCell + Uniform(0, kNumberCells - 1)); break;
    case 4: operand = Tokens("1"); break;
    default: operand = Tokens("p"); break;
    }
    code.insert(code.end(), operand.begin(), operand.end());
}

void RandomPostfix::AppendExpression(ByteArray& code, int size) {
    if (size <= 1) {
        AppendOperand(code);
        return;
    }
    if (size == 2 || Uniform(0, 2) == 0) {
        AppendExpression(code, size - 1);
        code.push_back(kUnaryTokens[Uniform(0, std::size(kUnaryTokens) - 1)]);
        return;
    }
    // Half the splits keep the left side tiny, so the right side is pushed
    // on top of it and the stack deepens.
    const int left = Uniform(0, 1) == 0 ? 1 : Uniform(1, size - 2);
    AppendExpression(code, left);
    AppendExpression(code, size - 1 - left);
    code.push_back(static_cast<Byte>(Operators[Uniform(0, static_cast<int>(Operators.size()) - 1)]));
}

ByteArray RandomPostfix::Code(int size) {
    ByteArray code;
    AppendExpression(code, size);
    return code;
}

std::vector<double> RandomPostfix::Table() {
    std::vector<double> parameters(7), numbers(kNumberCells);
    for (double& parameter : parameters) parameter = Value();
    for (double& number : numbers) number = Value();
    return MakeTable(numbers, parameters);
}

std::vector<double> RandomPostfix::Point() { return {Value(), Value()}; }

int DifferentialFormulaCount() {
    constexpr int kDefaultFormulas = 10000;
    const char* text = std::getenv("VANTOREL_DIFFERENTIAL_FORMULAS");
    const int count = text == nullptr ? 0 : std::atoi(text);
    return count > 0 ? count : kDefaultFormulas;
}

}  // namespace vantorel::testing
