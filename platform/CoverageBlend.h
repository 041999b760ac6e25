#pragma once

#include <cstdint>

#include <QImage>
#include <QRect>

#include "platform/CoverageRaster.h"

namespace vantorel {

// Coverage bytes (0 to 255), a row of Area.width() bytes for each row of
// Area, in image pixels.
struct TCoverageBytes {
    const std::uint8_t* Bytes;
    QRect Area;
};

// Lays the premultiplied shade over the image's pixels within blended by
// their coverage, as a fill of that coverage would: an uncovered pixel is
// left alone, and an opaque (RGB32) image keeps its pixels opaque. The image
// is 32-bit RGB or premultiplied ARGB; blended lies within coverage.Area.
void BlendCoverage(QImage& image, const QRect& blended, TCoverageBytes coverage, QRgb shade);

// The same for a shade laid over large areas in full, a region's tint: the
// pixels covered in full come out as BlendCoverage leaves them, looked up
// channel by channel.
void BlendWideCoverage(QImage& image, const QRect& blended, TCoverageBytes coverage, QRgb shade);

// Lays the colour (and its alpha) over the image's pixels by the raster's
// coverage; the raster is as large as the image.
void BlendCoverage(QImage& image, const TCoverageRaster& raster, QRgb color);

}  // namespace vantorel
