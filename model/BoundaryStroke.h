#pragma once

#include <cstdint>

#include "common/Wire.h"
#include "model/DomainRecord.h"
#include "model/FormulaSet.h"

namespace vantorel {

// A dashed boundary's dashes and gaps, in panel pixels along the curve.
constexpr float kBoundaryDash = 5.0f;
constexpr float kBoundaryGap = 3.0f;

// The polylines drawn for formula k's curve (panel coordinates), traced for
// `relation`: the curve itself for an equation and for a region that holds
// its boundary; dashes along each polyline, made in `stroke`, where the
// boundary is left out of the region; for a band whose edges differ, each
// stretch as its edge is drawn, as `formulas` tells the edges apart.
// `stroke` keeps its memory from one call to the next.
const WireArray& StrokeOfCurve(WireArray& stroke, const WireArray& curve, const TFormulaRelation& relation,
                               const TFormulaSet& formulas, std::int32_t k, const TDomainRecord& domain);

}  // namespace vantorel
