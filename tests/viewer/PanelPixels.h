#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Bitmap32.h"

namespace vantorel {

// How much of colour covers a pixel that shows colour laid over white:
// 0..1, or -1 when the pixel is not such a mix.
inline double CoverageOf(TColor32 pixel, TColor32 colour) {
    constexpr int kTolerance = 3;
    double coverage = -1.0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int shown = (pixel >> shift) & 0xFF;
        const int pure = (colour >> shift) & 0xFF;
        // White 255 mixed with the channel: shown = 255 - coverage (255 - pure).
        if (pure != 255) {
            const double channelCoverage = (255.0 - shown) / (255.0 - pure);
            if (coverage < 0) coverage = channelCoverage;
            if (std::abs((255.0 - coverage * (255 - pure)) - shown) > kTolerance) return -1.0;
        } else if (std::abs(shown - 255) > kTolerance) {
            return -1.0;
        }
    }
    return coverage;
}

// Panel pixels that show colour over white with a coverage of at least 0.4,
// which a one-pixel stroke gives to at least one pixel across it.
inline int CountPixelsOf(const TBitmap32& panel, TColor32 colour) {
    int count = 0;
    for (int y = 0; y < panel.Height(); ++y)
        for (int x = 0; x < panel.Width(); ++x)
            if (CoverageOf(panel.Pixel(x, y), colour) >= 0.4) ++count;
    return count;
}

inline std::vector<TColor32> PixelsOf(const TBitmap32& panel) {
    std::vector<TColor32> pixels;
    for (int y = 0; y < panel.Height(); ++y)
        for (int x = 0; x < panel.Width(); ++x) pixels.push_back(panel.Pixel(x, y));
    return pixels;
}

}  // namespace vantorel
