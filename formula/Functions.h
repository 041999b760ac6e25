#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/ByteArray.h"
#include "formula/ConstTableLayout.h"
#include "formula/RowsByCode.h"

namespace vantorel {

// The functions of the formula language, in the order of their codes.
enum class Function : std::uint8_t {
    Cos, Sin, Exp, Sqr, Sqrt, Ln, Tan, Sinh, Cosh, Tanh,
    Arcsin, Arccos, Arctan, Abs, Cot, Arccosh, Arctanh, Arcsinh, Cbrt,
};
inline constexpr std::size_t kFunctionCount = static_cast<std::size_t>(Function::Cbrt) + 1;

// From this magnitude on a double is a multiple of 2048 and the FPU cannot
// reduce it by a turn in one step: sine, cosine, tangent and cotangent have
// no meaningful value there, and the generated code returns 0 in their place.
inline constexpr double kTurnLimit = 0x1p63;

// log2 e: the generated exponential works on a log2 e, which saturates
// beyond the limit cell.
inline constexpr double kLog2E = 1.4426950408889634074;

// Where a function is defined. Outside it the generated code returns a
// stand-in value instead of trapping, whose zeros are no curve.
enum class FunctionDomain : std::uint8_t {
    Everywhere,
    BelowTurnLimit,    // |a| < kTurnLimit
    Unsaturated,       // |a log2 e| <= the limit cell: e^a is not replaced by a guard
    NotNegative,       // a >= 0
    Positive,          // a > 0
    UnitInterval,      // |a| <= 1
    OpenUnitInterval,  // |a| < 1
    FromOne,           // a >= 1
    NonZeroSine,       // sin a != 0 and |a| < kTurnLimit
};

// Whether a lies in the domain; a NaN counts as inside every one.
bool InDomain(FunctionDomain domain, double a);

struct FunctionInfo {
    Function Id;
    // Its byte in the tokens and the postfix code: a capital letter, which
    // no other token is.
    Byte Code;
    // The names the parser takes for it, upper case, separated by spaces.
    std::string_view Names;
    FunctionDomain Domain;
    // Its value in double precision, inside its domain.
    double (*Value)(double a);
};

// One row per Function, in its order.
inline constexpr std::array<FunctionInfo, kFunctionCount> kFunctions = {{
    {Function::Cos, 'A', "COS", FunctionDomain::BelowTurnLimit,
     [](double a) { return std::cos(a); }},
    {Function::Sin, 'B', "SIN SEN", FunctionDomain::BelowTurnLimit,
     [](double a) { return std::sin(a); }},
    {Function::Exp, 'C', "EXP", FunctionDomain::Unsaturated,
     [](double a) { return std::exp(a); }},
    {Function::Sqr, 'D', "SQR", FunctionDomain::Everywhere,
     [](double a) { return a * a; }},
    {Function::Sqrt, 'E', "SQRT", FunctionDomain::NotNegative,
     [](double a) { return std::sqrt(a); }},
    {Function::Ln, 'F', "LN LOG", FunctionDomain::Positive,
     [](double a) { return std::log(a); }},
    {Function::Tan, 'G', "TG TAN", FunctionDomain::BelowTurnLimit,
     [](double a) { return std::tan(a); }},
    {Function::Sinh, 'H', "SH SINH", FunctionDomain::Unsaturated,
     [](double a) { return std::sinh(a); }},
    {Function::Cosh, 'I', "CH COSH", FunctionDomain::Unsaturated,
     [](double a) { return std::cosh(a); }},
    // Where its exponential saturates, tanh is +-1 to the last digit: its
    // value there is no stand-in.
    {Function::Tanh, 'J', "TH TANH", FunctionDomain::Everywhere,
     [](double a) { return std::tanh(a); }},
    {Function::Arcsin, 'K', "ARCSEN ASEN ARCSIN ASIN", FunctionDomain::UnitInterval,
     [](double a) { return std::asin(a); }},
    {Function::Arccos, 'L', "ARCCOS ACOS ARCOS", FunctionDomain::UnitInterval,
     [](double a) { return std::acos(a); }},
    {Function::Arctan, 'M', "ARCTG ARCTAN ATAN", FunctionDomain::Everywhere,
     [](double a) { return std::atan(a); }},
    {Function::Abs, 'N', "ABS", FunctionDomain::Everywhere,
     [](double a) { return std::fabs(a); }},
    {Function::Cot, 'O', "COTG COTAN COT", FunctionDomain::NonZeroSine,
     [](double a) { return std::cos(a) / std::sin(a); }},
    {Function::Arccosh, 'P', "ARGCH ACOSH ARGCOSH ARCCOSH", FunctionDomain::FromOne,
     [](double a) { return std::acosh(a); }},
    {Function::Arctanh, 'Q', "ARCTANH ARGTANH ARGTH ATANH", FunctionDomain::OpenUnitInterval,
     [](double a) { return std::atanh(a); }},
    {Function::Arcsinh, 'R', "ARCSINH ASINH ARGSH ARGSINH", FunctionDomain::Everywhere,
     [](double a) { return std::asinh(a); }},
    // 'S' is the integrals' code (FunctionNames.h), which the parser refuses.
    {Function::Cbrt, 'T', "CBRT", FunctionDomain::Everywhere,
     [](double a) { return std::cbrt(a); }},
}};

constexpr const FunctionInfo& InfoOf(Function function) {
    return kFunctions[static_cast<std::size_t>(function)];
}
constexpr Byte CodeOf(Function function) { return InfoOf(function).Code; }

namespace detail {

// kFunctions has one row per Function, in its order (RowsByCode checks),
// each with a name and a capital letter for its code.
consteval bool FunctionsAreSound() {
    for (const FunctionInfo& info : kFunctions)
        if (info.Code < 'A' || info.Code > 'Z' || info.Names.empty()) return false;
    return true;
}
static_assert(FunctionsAreSound(), "every function has a name and a capital letter for its code");

inline constexpr RowsByCode<Function> kFunctionRows{kFunctions};

}  // namespace detail

// The function whose code is `code`, if any.
constexpr std::optional<Function> FunctionOfCode(Byte code) { return detail::kFunctionRows.Find(code); }

constexpr bool IsFunctionCode(Byte code) { return FunctionOfCode(code).has_value(); }

}  // namespace vantorel
