#include "viewer/RegionTint.h"

#include <vector>

#include "platform/CoverageBlend.h"

namespace vantorel {

void LayRegionTint(QImage& image, std::int32_t top, std::int32_t bottom, const TRegionShade& shade, TColor32 colour) {
    const int width = image.width();
    const int height = image.height();
    const QRgb tint = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), kRegionTintAlpha));
    if (width == kPanelSize && height == kPanelSize) {
        BlendWideCoverage(image, QRect(0, top, width, bottom - top), {shade.Share.data(), image.rect()}, tint);
        return;
    }
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width));
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = shade.At(x * kPanelSize / width, y * kPanelSize / height);
        BlendWideCoverage(image, QRect(0, y, width, 1), {row.data(), QRect(0, y, width, 1)}, tint);
    }
}

}  // namespace vantorel
