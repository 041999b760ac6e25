#pragma once

#include <array>
#include <cstdint>

#include <QRgb>

namespace vantorel {

// The one palette of every GIF frame. A page is mostly white, with black
// and grey text and a few curve colours blended into white at their edges:
// a cube of 6 x 6 x 6 colours holds the curve colours and their blends,
// and a ramp of greys between its black and white holds the text's edges
// smoothly. The last entry is left for the transparent pixels of a
// transparent page.
inline constexpr std::int32_t kPaletteSize = 256;
inline constexpr std::uint8_t kTransparentIndex = kPaletteSize - 1;

// The palette's colours, opaque; the transparent entry is white.
const std::array<QRgb, kPaletteSize>& GifPalette();

// The entry nearest the pixel's colour (not premultiplied); kTransparentIndex
// for a pixel more than half transparent.
std::uint8_t PaletteIndex(QRgb pixel);

}  // namespace vantorel
