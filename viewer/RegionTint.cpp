#include "viewer/RegionTint.h"

#include "platform/CoverageBlend.h"

namespace vantorel {

void LayRegionTint(QImage& image, const TRegionShade& shade, TColor32 colour, std::vector<std::uint8_t>& deviceShare) {
    const int width = image.width();
    const int height = image.height();
    const std::uint8_t* share = shade.Share.data();
    if (width != kPanelSize || height != kPanelSize) {
        deviceShare.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                deviceShare[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                    shade.At(x * kPanelSize / width, y * kPanelSize / height);
        share = deviceShare.data();
    }
    const QRgb tint = qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), kRegionTintAlpha));
    BlendCoverage(image, image.rect(), {share, image.rect()}, tint);
}

}  // namespace vantorel
