#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/CurveStore.h"

namespace vantorel {

// Parameter i of group g, both counted from 1: group 1 holds p, q, r, s,
// shared by every formula; group k + 1 holds the t, u, v of formula k. The
// window lays the parameters out in these rows and columns.
struct TParamAddress {
    std::int32_t Group = 0;
    std::int32_t Index = 0;

    friend constexpr bool operator==(const TParamAddress&, const TParamAddress&) = default;
};

constexpr std::int32_t kParameterGroups = 5;
constexpr std::int32_t kCommonParameters = 4;
constexpr std::int32_t kOwnParameters = 3;

constexpr std::int32_t ParameterCount(std::int32_t group) {
    return group == 1 ? kCommonParameters : kOwnParameters;
}

// The sixteen parameters, in the order of the list that documents and the
// command line keep: p, q, r, s, then the t, u, v of formulas 1..4.
enum class Parameter : std::uint8_t { P, Q, R, S, T1, U1, V1, T2, U2, V2, T3, U3, V3, T4, U4, V4 };
constexpr std::int32_t kParameterCount = kCommonParameters + kOwnParameters * kMaxFormulas;

struct ParameterInfo {
    Parameter Id;
    TParamAddress Address;
    // Its letter in a formula.
    char Letter;
    // As documents and the command line write it.
    std::string_view ShortName;
    // Its place, from 0, in the order the window gives the parameters
    // values: indexes 1..3 of each group in turn, then s.
    std::int32_t Order;
};

// One row per Parameter, in its order.
inline constexpr std::array<ParameterInfo, kParameterCount> kParameters = {{
    {Parameter::P, {1, 1}, 'p', "p", 0},
    {Parameter::Q, {1, 2}, 'q', "q", 1},
    {Parameter::R, {1, 3}, 'r', "r", 2},
    {Parameter::S, {1, 4}, 's', "s", 15},
    {Parameter::T1, {2, 1}, 't', "t1", 3},
    {Parameter::U1, {2, 2}, 'u', "u1", 4},
    {Parameter::V1, {2, 3}, 'v', "v1", 5},
    {Parameter::T2, {3, 1}, 't', "t2", 6},
    {Parameter::U2, {3, 2}, 'u', "u2", 7},
    {Parameter::V2, {3, 3}, 'v', "v2", 8},
    {Parameter::T3, {4, 1}, 't', "t3", 9},
    {Parameter::U3, {4, 2}, 'u', "u3", 10},
    {Parameter::V3, {4, 3}, 'v', "v3", 11},
    {Parameter::T4, {5, 1}, 't', "t4", 12},
    {Parameter::U4, {5, 2}, 'u', "u4", 13},
    {Parameter::V4, {5, 3}, 'v', "v4", 14},
}};

constexpr const ParameterInfo& InfoOf(Parameter parameter) { return kParameters[static_cast<std::size_t>(parameter)]; }

// The parameter at an address that ParameterCount allows: the rows of
// kParameters go through the groups in turn.
constexpr Parameter ParameterAt(TParamAddress address) {
    return static_cast<Parameter>(address.Group == 1 ? address.Index - 1
                                                     : kCommonParameters + kOwnParameters * (address.Group - 2) +
                                                           address.Index - 1);
}

// A parameter's place in the list that documents and the command line keep,
// counted from 0.
constexpr std::int32_t ListPosition(TParamAddress address) { return static_cast<std::int32_t>(ParameterAt(address)); }

constexpr TParamAddress ParameterAtPosition(std::int32_t position) {
    return kParameters[static_cast<std::size_t>(position)].Address;
}

// Every parameter in the order the window gives them values.
constexpr std::array<TParamAddress, kParameterCount> kParametersInOrder = [] {
    std::array<TParamAddress, kParameterCount> order{};
    for (const ParameterInfo& info : kParameters) order[static_cast<std::size_t>(info.Order)] = info.Address;
    return order;
}();

// The letters of the parameters a formula sees, in its evaluator's cell
// order: the common p, q, r, s, then its own t, u, v (those of formula 1
// stand for every formula's).
inline constexpr std::array<char, kCommonParameters + kOwnParameters + 1> kParameterLetterText = [] {
    std::array<char, kCommonParameters + kOwnParameters + 1> letters{};
    for (std::size_t k = 0; k + 1 < letters.size(); ++k) letters[k] = kParameters[k].Letter;
    return letters;
}();
inline constexpr const char* kParameterLetters = kParameterLetterText.data();

// The parameter's letter in a formula: "p" .. "v".
constexpr char ParameterLetter(TParamAddress address) { return InfoOf(ParameterAt(address)).Letter; }

// The parameter's short name, as documents and the command line write it:
// "p" .. "s", and "t1", "u1", "v1" .. "v4" for a formula's own.
inline std::string ParameterShortName(TParamAddress address) {
    return std::string(InfoOf(ParameterAt(address)).ShortName);
}

// The parameter ParameterShortName names, none for any other text.
inline std::optional<TParamAddress> ParameterOfShortName(const std::string& name) {
    for (const ParameterInfo& info : kParameters)
        if (info.ShortName == name) return info.Address;
    return std::nullopt;
}

// The upper-case letter under which an evaluator records that it uses the
// parameter.
constexpr char ParamLetter(TParamAddress address) { return static_cast<char>(ParameterLetter(address) - 'a' + 'A'); }

namespace detail {

consteval bool ParametersAreSound() {
    std::array<bool, kParameterCount> ordered{};
    for (std::size_t k = 0; k < kParameters.size(); ++k) {
        const ParameterInfo& info = kParameters[k];
        const TParamAddress a = info.Address;
        if (info.Id != static_cast<Parameter>(k) || ParameterAt(info.Address) != info.Id) return false;
        if (a.Group < 1 || a.Group > kParameterGroups || a.Index < 1 || a.Index > ParameterCount(a.Group)) return false;
        if (info.ShortName.empty() || info.ShortName[0] != info.Letter) return false;
        // A formula's own parameters share their letters with formula 1's.
        if (a.Group > 1 && info.Letter != kParameters[static_cast<std::size_t>(kCommonParameters + a.Index - 1)].Letter)
            return false;
        if (info.Order < 0 || info.Order >= kParameterCount || ordered[static_cast<std::size_t>(info.Order)]) return false;
        ordered[static_cast<std::size_t>(info.Order)] = true;
        for (std::size_t j = 0; j < k; ++j)
            if (kParameters[j].Address == a || kParameters[j].ShortName == info.ShortName) return false;
    }
    return true;
}
static_assert(ParametersAreSound(), "one row per Parameter, in its order, each with an address and a name of its own");

}  // namespace detail

}  // namespace vantorel
