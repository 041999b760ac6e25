#pragma once

#include <array>
#include <cstdint>

namespace vantorel {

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

// Every parameter in the order the window gives them values: indexes 1..3
// of each group in turn (p, q, r, then the t, u, v of each formula), then s.
constexpr std::array<TParamAddress, 16> kParametersInOrder = [] {
    std::array<TParamAddress, 16> order{};
    std::size_t n = 0;
    for (std::int32_t g = 1; g <= kParameterGroups; ++g)
        for (std::int32_t i = 1; i <= kOwnParameters; ++i) order[n++] = {g, i};
    order[n] = {1, 4};
    return order;
}();

// The upper-case letter under which an evaluator records that it uses the
// parameter [g][i].
constexpr char ParamLetter(TParamAddress address) {
    return address.Group == 1 ? "PQRS"[address.Index - 1] : "TUV"[address.Index - 1];
}

}  // namespace vantorel
