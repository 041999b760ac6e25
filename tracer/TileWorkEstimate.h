#pragma once

#include <cstdint>
#include <vector>

#include "tracer/FramedFormula.h"
#include "tracer/TraceBudget.h"
#include "tracer/TracePlan.h"
#include "tracer/TraceTiles.h"

namespace vantorel {

// How much work each tile of a planned trace is likely to be, before any
// was traced: the sign changes F shows on a lattice of half seed cells over
// the tile, since the walks along the curve are the bulk of a trace.
// A cancelled trace's estimate stops short.
std::vector<std::int64_t> EstimateTileWork(const TFramedFormula& formula, const TTracePlan& plan,
                                           const TTraceBudget& budget, const std::vector<TTraceTile>& tiles);

}  // namespace vantorel
