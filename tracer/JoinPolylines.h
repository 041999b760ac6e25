#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "tracer/TilePolylines.h"
#include "tracer/TracePlan.h"

namespace vantorel {

// Hands the polylines of a trace's tiles, taken in the tiles' order, to
// `sink`, each run of polylines that continue one another as one polyline:
// two that start at the same seed, a continuation and the polyline it
// continues, and two whose walks left neighbouring tiles at points at most
// `reach` apart in the frame (the closest such ends first). A closed curve
// comes out as one closed polyline.
void JoinTilePolylines(const std::vector<TTilePolylines>& tiles, double reach, RecordNodeMethod sink);

// The ends where walks left their tiles that no walk of a neighbouring tile
// meets within `reach`, as (tile, index in its BorderEnds): the neighbour
// missed that piece of the curve (a branch narrower than its lattice).
std::vector<std::array<std::size_t, 2>> UnmatchedBorderEnds(const std::vector<TTilePolylines>& tiles, double reach);

}  // namespace vantorel
