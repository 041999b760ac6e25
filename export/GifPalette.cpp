#include "export/GifPalette.h"

namespace vantorel {
namespace {

constexpr std::int32_t kCubeLevels = 6;
constexpr std::int32_t kCubeSize = kCubeLevels * kCubeLevels * kCubeLevels;
// The greys strictly between black and white, evenly spaced.
constexpr std::int32_t kGreys = kPaletteSize - 1 - kCubeSize;
constexpr std::int32_t kGreySteps = kGreys + 1;

std::int32_t CubeLevel(std::int32_t step) { return step * 255 / (kCubeLevels - 1); }
std::int32_t GreyLevel(std::int32_t step) { return step * 255 / kGreySteps; }
std::int32_t Nearest(std::int32_t channel, std::int32_t steps) { return (channel * steps + 127) / 255; }

std::int32_t CubeIndex(std::int32_t r, std::int32_t g, std::int32_t b) {
    return (r * kCubeLevels + g) * kCubeLevels + b;
}

std::int32_t Distance(QRgb a, QRgb b) {
    const std::int32_t dr = qRed(a) - qRed(b);
    const std::int32_t dg = qGreen(a) - qGreen(b);
    const std::int32_t db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

std::array<QRgb, kPaletteSize> MakePalette() {
    std::array<QRgb, kPaletteSize> palette{};
    for (std::int32_t r = 0; r < kCubeLevels; ++r)
        for (std::int32_t g = 0; g < kCubeLevels; ++g)
            for (std::int32_t b = 0; b < kCubeLevels; ++b)
                palette[CubeIndex(r, g, b)] = qRgb(CubeLevel(r), CubeLevel(g), CubeLevel(b));
    for (std::int32_t k = 1; k <= kGreys; ++k)
        palette[kCubeSize + k - 1] = qRgb(GreyLevel(k), GreyLevel(k), GreyLevel(k));
    palette[kTransparentIndex] = qRgb(255, 255, 255);
    return palette;
}

}  // namespace

const std::array<QRgb, kPaletteSize>& GifPalette() {
    static const std::array<QRgb, kPaletteSize> palette = MakePalette();
    return palette;
}

std::uint8_t PaletteIndex(QRgb pixel) {
    if (qAlpha(pixel) < 128) return kTransparentIndex;
    const std::int32_t cube = CubeIndex(Nearest(qRed(pixel), kCubeLevels - 1), Nearest(qGreen(pixel), kCubeLevels - 1),
                                        Nearest(qBlue(pixel), kCubeLevels - 1));
    const std::int32_t greyStep = Nearest((qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3, kGreySteps);
    // Black and white are the cube's own corners.
    if (greyStep == 0 || greyStep == kGreySteps) return static_cast<std::uint8_t>(cube);
    const std::int32_t grey = kCubeSize + greyStep - 1;
    const auto& palette = GifPalette();
    return static_cast<std::uint8_t>(Distance(pixel, palette[grey]) < Distance(pixel, palette[cube]) ? grey : cube);
}

}  // namespace vantorel
