#pragma once

#include <vector>

#include "tracer/TilePolylines.h"
#include "tracer/TracePlan.h"

namespace vantorel {

// Hands the polylines of a trace's tiles, taken in the tiles' order, to
// `sink`, each run of polylines that continue one another as one polyline:
// two that start at the same seed, and two whose walks left neighbouring
// tiles at points at most `reach` apart in the frame (the closest such ends
// first). A closed curve comes out as one closed polyline.
void JoinTilePolylines(const std::vector<TTilePolylines>& tiles, double reach, RecordNodeMethod sink);

}  // namespace vantorel
