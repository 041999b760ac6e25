#pragma once

#include <cstdint>
#include <span>

#include "common/Wire.h"

namespace vantorel {

// Sets to 1 the entries of `marks` (kPanelSize rows of kPanelSize pixels,
// the row from the top first) of every pixel that a segment of `boundary`, a
// traced polyline in panel coordinates, crosses or passes within a quarter
// of a pixel of, along either axis; leaves
// the others as they are. Points that are not finite break their polyline.
void MarkBoundaryPixels(std::span<std::uint8_t> marks, const WireArray& boundary);

}  // namespace vantorel
