#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

#include "common/Colors.h"
#include "model/RegionShade.h"

namespace vantorel {

// Lays a region's colour at its tint's strength over the panel image by each
// pixel's share inside. The image may have more device pixels than the
// panel has pixels: each device pixel then takes the share of the panel
// pixel it lies in, made in `deviceShare`, which keeps its memory.
void LayRegionTint(QImage& image, const TRegionShade& shade, TColor32 colour, std::vector<std::uint8_t>& deviceShare);

}  // namespace vantorel
