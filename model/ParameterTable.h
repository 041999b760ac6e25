#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/ParameterAddress.h"

namespace vantorel {

// One T for each of the sixteen parameters, by Parameter or by address.
template <class T>
struct TPerParameter {
    T& operator[](Parameter parameter) { return Items[static_cast<std::size_t>(parameter)]; }
    const T& operator[](Parameter parameter) const { return Items[static_cast<std::size_t>(parameter)]; }
    T& operator[](TParamAddress address) { return (*this)[ParameterAt(address)]; }
    const T& operator[](TParamAddress address) const { return (*this)[ParameterAt(address)]; }

    bool operator==(const TPerParameter&) const = default;

    // By list position (ListPosition).
    std::array<T, kParameterCount> Items{};
};

// The sixteen parameter values by group g and index i, both counted from 1.
struct TParameterTable {
    double& Value(std::int32_t g, std::int32_t i) { return Values[TParamAddress{g, i}]; }
    double Value(std::int32_t g, std::int32_t i) const { return Values[TParamAddress{g, i}]; }

    // p, q, r, s, t, u, v of formula k, as its evaluator takes them.
    std::array<double, kCommonParameters + kOwnParameters> ForFormula(std::int32_t k) const {
        std::array<double, kCommonParameters + kOwnParameters> values{};
        for (std::int32_t i = 1; i <= kCommonParameters; ++i) values[static_cast<std::size_t>(i - 1)] = Value(1, i);
        for (std::int32_t i = 1; i <= kOwnParameters; ++i)
            values[static_cast<std::size_t>(kCommonParameters + i - 1)] = Value(k + 1, i);
        return values;
    }

    bool operator==(const TParameterTable&) const = default;

    TPerParameter<double> Values;
};

}  // namespace vantorel
