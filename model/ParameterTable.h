#pragma once

#include <array>
#include <cstdint>

#include "model/ParameterAddress.h"

namespace vantorel {

// The sixteen parameter values by group g and index i, both counted from 1:
// group 1 holds p, q, r, s, shared by all formulas; group k + 1 holds the t,
// u, v of formula k.
struct TParameterTable {
    double& Value(std::int32_t g, std::int32_t i) { return Values[g - 1][i - 1]; }
    double Value(std::int32_t g, std::int32_t i) const { return Values[g - 1][i - 1]; }

    // p, q, r, s, t, u, v of formula k, as its evaluator takes them.
    std::array<double, 7> ForFormula(std::int32_t k) const {
        const auto& shared = Values[0];
        const auto& own = Values[k];
        return {shared[0], shared[1], shared[2], shared[3], own[0], own[1], own[2]};
    }

    bool operator==(const TParameterTable&) const = default;

    // [g - 1][i - 1]; the fourth entry of groups 2..5 stays unused.
    std::array<std::array<double, 4>, 5> Values{};
};

}  // namespace vantorel
