#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "formula/Functions.h"
#include "formula/Operations.h"

namespace vantorel {

struct FunctionName {
    std::string_view Name;
    char Code;
};

inline constexpr char kNoFunction = '?';
// The code of the integrals, which the parser knows by name only to refuse
// them; no function has it.
inline constexpr char kIntegralCode = 'S';
inline constexpr std::array<std::string_view, 2> kIntegralNames = {"INT", "INTEGRAL"};
static_assert(!IsFunctionCode(kIntegralCode));

namespace detail {

// Calls add(name) for each name of a space-separated list.
template <class Add>
constexpr void ForEachName(std::string_view names, Add add) {
    while (!names.empty()) {
        const std::size_t end = std::min(names.find(' '), names.size());
        add(names.substr(0, end));
        names.remove_prefix(std::min(end + 1, names.size()));
    }
}

consteval std::size_t CountFunctionNames() {
    std::size_t count = kIntegralNames.size();
    for (const FunctionInfo& function : kFunctions) ForEachName(function.Names, [&](std::string_view) { ++count; });
    for (const OperationInfo& operation : kOperations) count += IsCall(operation);
    return count;
}

consteval auto MakeFunctionNames() {
    std::array<FunctionName, CountFunctionNames()> names{};
    std::size_t next = 0;
    for (const FunctionInfo& function : kFunctions)
        ForEachName(function.Names, [&](std::string_view name) {
            if (name.empty()) throw "names are separated by single spaces";
            names[next++] = {name, static_cast<char>(function.Code)};
        });
    for (const OperationInfo& operation : kOperations)
        if (IsCall(operation)) names[next++] = {operation.Spelling, static_cast<char>(operation.Code)};
    for (const std::string_view name : kIntegralNames) names[next++] = {name, kIntegralCode};
    for (std::size_t k = 0; k < names.size(); ++k)
        for (std::size_t j = 0; j < k; ++j)
            if (names[j].Name == names[k].Name) throw "a name is given to two functions";
    return names;
}

}  // namespace detail

// Every spelling of every function in the order of kFunctions, each
// function's as its row lists them, then the called operations', then the
// integrals'. Searched in this order; the first equal entry wins.
inline constexpr auto FunctionNames = detail::MakeFunctionNames();

// The code of the first table entry equal to candidate, or kNoFunction.
char FindFunctionName(std::string_view candidate);

}  // namespace vantorel
