#include "platform/CoverageBlend.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vantorel {
namespace {

// Curves cover few of the pixels around them: runs of this many coverage
// bytes are looked at together and skipped when all are zero.
constexpr int kRun = 16;

bool IsClear(const std::uint8_t* bytes, int count) {
    if (count == kRun) {
        std::uint64_t words[2];
        std::memcpy(words, bytes, sizeof words);
        return (words[0] | words[1]) == 0;
    }
    return std::all_of(bytes, bytes + count, [](std::uint8_t b) { return b == 0; });
}

// Every channel of a premultiplied pixel times a / 255, rounded as Qt's
// painter rounds, so that a covered pixel comes out as a fill would leave it:
// two channels at a time, 16 bits apart, which never carry into each other.
QRgb ByteMul(QRgb pixel, std::uint32_t a) {
    const auto scaled = [a](std::uint32_t pair) {
        const std::uint32_t product = pair * a;
        return ((product + ((product >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
    };
    return scaled(pixel & 0x00FF00FFu) | (scaled((pixel >> 8) & 0x00FF00FFu) << 8);
}

// The premultiplied colour at the coverage laid over the pixel.
QRgb Over(QRgb shade, std::uint32_t coverage, QRgb pixel) {
    if (coverage == 255 && qAlpha(shade) == 255) return shade;
    const QRgb source = ByteMul(shade, coverage);
    return source + ByteMul(pixel, 255 - qAlpha(source));
}

// Gives each pixel within `blended` that the coverage touches what
// over(coverage, pixel) makes of it; an opaque (RGB32) image stays opaque.
template <class TOver>
void BlendCovered(QImage& image, const QRect& blended, TCoverageBytes coverage, TOver over) {
    const QRect& area = coverage.Area;
    const QRgb opaque = image.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u;
    for (int y = blended.top(); y <= blended.bottom(); ++y) {
        QRgb* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* kept =
            coverage.Bytes + static_cast<std::ptrdiff_t>(y - area.top()) * area.width() - area.left();
        for (int x = blended.left(); x <= blended.right(); x += kRun) {
            const int end = std::min(x + kRun, blended.right() + 1);
            if (IsClear(kept + x, end - x)) continue;
            for (int i = x; i < end; ++i)
                if (kept[i] != 0) pixels[i] = over(kept[i], pixels[i]) | opaque;
        }
    }
}

}  // namespace

void BlendCoverage(QImage& image, const QRect& blended, TCoverageBytes coverage, QRgb shade) {
    BlendCovered(image, blended, coverage, [shade](std::uint8_t cover, QRgb pixel) { return Over(shade, cover, pixel); });
}

void BlendWideCoverage(QImage& image, const QRect& blended, TCoverageBytes coverage, QRgb shade) {
    // Over in full, channel by channel: each channel of the result depends
    // on that channel of the pixel alone, and on its alpha.
    std::array<std::array<std::uint8_t, 256>, 4> full;
    for (std::uint32_t v = 0; v < 256; ++v) {
        const QRgb over = Over(shade, 255, qRgba(static_cast<int>(v), static_cast<int>(v), static_cast<int>(v),
                                                 static_cast<int>(v)));
        for (std::size_t c = 0; c < 4; ++c) full[c][v] = static_cast<std::uint8_t>(over >> (8 * c));
    }
    BlendCovered(image, blended, coverage, [&full, shade](std::uint8_t cover, QRgb pixel) {
        if (cover != 255) return Over(shade, cover, pixel);
        return static_cast<QRgb>(full[0][pixel & 0xFF]) | static_cast<QRgb>(full[1][(pixel >> 8) & 0xFF]) << 8 |
               static_cast<QRgb>(full[2][(pixel >> 16) & 0xFF]) << 16 | static_cast<QRgb>(full[3][pixel >> 24]) << 24;
    });
}

void BlendCoverage(QImage& image, const TCoverageRaster& raster, QRgb color) {
    const TCoverageBytes coverage{raster.Row(0), QRect(0, 0, raster.Width, raster.Height)};
    for (std::int32_t y = raster.Top(); y < raster.Bottom(); ++y) {
        const TCoverageRaster::TTouchedSpan& span = raster.TouchedIn(y);
        if (span.Left < span.Right)
            BlendCoverage(image, QRect(span.Left, y, span.Right - span.Left, 1), coverage, qPremultiply(color));
    }
}

}  // namespace vantorel
