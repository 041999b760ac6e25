#pragma once

#include <cstdint>

namespace vantorel {

// A toolkit colour: $00BBGGRR, blue in the high byte, as window and control
// colours are given.
using TColor = std::uint32_t;

// A paint-box pixel: $AARRGGBB. Stored as it is; the alpha byte matters only
// where a pixel is blended, never when it is shown.
using TColor32 = std::uint32_t;

// A page pixel of the image export, channel by channel.
struct TBGRAPixel {
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;
    std::uint8_t Alpha = 0;

    friend bool operator==(const TBGRAPixel&, const TBGRAPixel&) = default;
};

constexpr std::uint8_t RedOf(TColor color) { return color & 0xFF; }
constexpr std::uint8_t GreenOf(TColor color) { return (color >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(TColor color) { return (color >> 16) & 0xFF; }

// The toolkit colour as an opaque page pixel.
constexpr TBGRAPixel ColorToBGRA(TColor color) {
    return {BlueOf(color), GreenOf(color), RedOf(color), 0xFF};
}

// The toolkit colour as an opaque paint-box pixel.
constexpr TColor32 Color32Of(TColor color) {
    return 0xFF000000u | (TColor32{RedOf(color)} << 16) | (TColor32{GreenOf(color)} << 8) | BlueOf(color);
}

}  // namespace vantorel
