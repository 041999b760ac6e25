#include <gtest/gtest.h>

#include "export/GifPalette.h"

namespace vantorel {
namespace {

TEST(GifPalette, EveryColourGoesToItsNearestEntry) {
    const auto& palette = GifPalette();
    // Each entry is its own nearest.
    for (std::int32_t k = 0; k < kTransparentIndex; ++k) {
        const QRgb entry = palette[static_cast<std::size_t>(k)];
        EXPECT_EQ(palette[PaletteIndex(entry)], entry) << k;
    }
    const struct {
        QRgb Pixel;
        QRgb Entry;
    } cases[] = {
        {qRgb(250, 6, 4), qRgb(255, 0, 0)},
        {qRgb(0, 0, 250), qRgb(0, 0, 255)},
        // The cube's levels are 51 apart, the greys about 6.
        {qRgb(120, 122, 124), qRgb(121, 121, 121)},
        {qRgb(30, 200, 200), qRgb(51, 204, 204)},
        {qRgba(10, 10, 10, 200), qRgb(12, 12, 12)},
    };
    for (const auto& c : cases) EXPECT_EQ(palette[PaletteIndex(c.Pixel)], c.Entry) << std::hex << c.Pixel;
    EXPECT_EQ(PaletteIndex(qRgba(0, 0, 0, 100)), kTransparentIndex);
}

}  // namespace
}  // namespace vantorel
