#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/Colors.h"
#include "model/CurveStore.h"
#include "model/FunctionColors.h"

namespace vantorel {

// How one formula is shown: the colour the user chose for it, if any, and
// whether its curves are traced and drawn. A formula without a chosen
// colour keeps its own colours, which differ between screen and page.
struct TFormulaLook {
    // Opaque: $FFRRGGBB.
    std::optional<TColor32> Colour;
    bool Shown = true;

    bool IsDefault() const { return !Colour && Shown; }
    friend bool operator==(const TFormulaLook&, const TFormulaLook&) = default;
};

// [k - 1]: the look of formula k.
using TFormulaLooks = std::array<TFormulaLook, kMaxFormulas>;

// Whether every formula looks as it does when nothing was chosen.
constexpr bool AllDefault(const TFormulaLooks& looks) {
    for (const TFormulaLook& look : looks)
        if (!look.IsDefault()) return false;
    return true;
}

// Formula k's colour on screen (curves and meters) and on the page.
constexpr TColor32 ScreenColour(const TFormulaLooks& looks, std::int32_t k) {
    return looks[static_cast<std::size_t>(k - 1)].Colour.value_or(FunctionColor32[static_cast<std::size_t>(k)]);
}

constexpr TBGRAPixel PageColour(const TFormulaLooks& looks, std::int32_t k) {
    const std::optional<TColor32>& colour = looks[static_cast<std::size_t>(k - 1)].Colour;
    if (!colour) return FunctionColorBGRA[static_cast<std::size_t>(k)];
    return {static_cast<std::uint8_t>(*colour), static_cast<std::uint8_t>(*colour >> 8),
            static_cast<std::uint8_t>(*colour >> 16), 0xFF};
}

}  // namespace vantorel
