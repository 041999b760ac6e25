#pragma once

#include <array>
#include <optional>
#include <string>
#include <cstdint>

#include "model/CurveStore.h"

namespace vantorel {

// The letters of the parameters a formula sees, in its evaluator's cell
// order: the common p, q, r, s, then its own t, u, v.
inline constexpr const char* kParameterLetters = "pqrstuv";

// Parameter groups: 1 holds p, q, r, s, shared by every formula; k + 1 holds
// the t, u, v of formula k.
constexpr std::int32_t kParameterGroups = 5;
constexpr std::int32_t kCommonParameters = 4;
constexpr std::int32_t kOwnParameters = 3;

// Parameter i of group g, both counted from 1.
struct TParamAddress {
    std::int32_t Group = 0;
    std::int32_t Index = 0;

    friend constexpr bool operator==(const TParamAddress&, const TParamAddress&) = default;
};

constexpr std::int32_t ParameterCount(std::int32_t group) {
    return group == 1 ? kCommonParameters : kOwnParameters;
}

constexpr std::int32_t kParameterCount = kCommonParameters + kOwnParameters * kMaxFormulas;

// A parameter's place in the list that documents and the command line keep:
// p, q, r, s, then the t, u, v of formulas 1..4, counted from 0.
constexpr std::int32_t ListPosition(TParamAddress address) {
    return address.Group == 1 ? address.Index - 1
                              : kCommonParameters + kOwnParameters * (address.Group - 2) + address.Index - 1;
}

constexpr TParamAddress ParameterAtPosition(std::int32_t position) {
    if (position < kCommonParameters) return {1, position + 1};
    const std::int32_t own = position - kCommonParameters;
    return {own / kOwnParameters + 2, own % kOwnParameters + 1};
}

// Every parameter in the order the window gives them values: indexes 1..3
// of each group in turn (p, q, r, then the t, u, v of each formula), then s.
constexpr std::array<TParamAddress, kParameterCount> kParametersInOrder = [] {
    std::array<TParamAddress, kParameterCount> order{};
    std::size_t n = 0;
    for (std::int32_t g = 1; g <= kParameterGroups; ++g)
        for (std::int32_t i = 1; i <= kOwnParameters; ++i) order[n++] = {g, i};
    order[n] = {1, 4};
    return order;
}();

// The parameter's letter in a formula: "p" .. "v".
constexpr char ParameterLetter(TParamAddress address) {
    return kParameterLetters[address.Group == 1 ? address.Index - 1 : kCommonParameters + address.Index - 1];
}

// The parameter's short name, as documents and the command line write it:
// "p" .. "s", and "t1", "u1", "v1" .. "v4" for a formula's own.
inline std::string ParameterShortName(TParamAddress address) {
    const std::string letter(1, ParameterLetter(address));
    return address.Group == 1 ? letter : letter + std::to_string(address.Group - 1);
}

// The parameter ParameterShortName names, none for any other text.
inline std::optional<TParamAddress> ParameterOfShortName(const std::string& name) {
    for (std::int32_t position = 0; position < kParameterCount; ++position)
        if (ParameterShortName(ParameterAtPosition(position)) == name) return ParameterAtPosition(position);
    return std::nullopt;
}

// The upper-case letter under which an evaluator records that it uses the
// parameter [g][i].
constexpr char ParamLetter(TParamAddress address) { return static_cast<char>(ParameterLetter(address) - 'a' + 'A'); }

}  // namespace vantorel
