#pragma once

#include <cstdint>

#include <QImage>

#include "common/Colors.h"
#include "model/RegionShade.h"

namespace vantorel {

// Lays a region's colour at its tint's strength over rows top <= y < bottom
// of the panel image by each pixel's share inside. The image may have more
// device pixels than the panel has pixels: each device pixel then takes the
// share of the panel pixel it lies in. Rows apart may be laid side by side.
void LayRegionTint(QImage& image, std::int32_t top, std::int32_t bottom, const TRegionShade& shade, TColor32 colour);

}  // namespace vantorel
