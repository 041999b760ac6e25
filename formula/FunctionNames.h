#pragma once

#include <array>
#include <string_view>

namespace vantorel {

struct FunctionName {
    std::string_view Name;
    char Code;
};

// Searched in this order; the first equal entry wins. Codes A..R are the
// functions of the postfix code, S stands for the refused integrals.
inline constexpr std::array<FunctionName, 44> FunctionNames = {{
    {"COS", 'A'},     {"SIN", 'B'},     {"SEN", 'B'},      {"EXP", 'C'},     {"SQR", 'D'},
    {"SQRT", 'E'},    {"LN", 'F'},      {"LOG", 'F'},      {"TG", 'G'},      {"TAN", 'G'},
    {"SH", 'H'},      {"SINH", 'H'},    {"CH", 'I'},       {"COSH", 'I'},    {"TH", 'J'},
    {"TANH", 'J'},    {"ARCSEN", 'K'},  {"ASEN", 'K'},     {"ARCSIN", 'K'},  {"ASIN", 'K'},
    {"ARCCOS", 'L'},  {"ACOS", 'L'},    {"ARCOS", 'L'},    {"ARCTG", 'M'},   {"ARCTAN", 'M'},
    {"ATAN", 'M'},    {"ABS", 'N'},     {"COTG", 'O'},     {"COTAN", 'O'},   {"COT", 'O'},
    {"ARGCH", 'P'},   {"ACOSH", 'P'},   {"ARGCOSH", 'P'},  {"ARCCOSH", 'P'}, {"ARCTANH", 'Q'},
    {"ARGTANH", 'Q'}, {"ARGTH", 'Q'},   {"ATANH", 'Q'},    {"ARCSINH", 'R'}, {"ASINH", 'R'},
    {"ARGSH", 'R'},   {"ARGSINH", 'R'}, {"INT", 'S'},      {"INTEGRAL", 'S'},
}};

inline constexpr char kNoFunction = '?';
inline constexpr char kIntegralCode = 'S';

// The code of the first table entry equal to candidate, or kNoFunction.
char FindFunctionName(std::string_view candidate);

}  // namespace vantorel
