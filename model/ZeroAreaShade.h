#pragma once

#include "jit/EvaluatorBytes_64_Linux.h"
#include "model/CurveStore.h"
#include "model/DomainRecord.h"
#include "model/RegionShade.h"

namespace vantorel {

// The share of each panel pixel where an equation's formula is exactly zero,
// from its value at four points inside the pixel: an equation that holds on an
// area (x + y - abs(x + y) = 0 on a half-plane) has that area as its
// solution set, which is shaded as a region is.
void ShadeZeroArea(TRegionShade& shade, const TDomainRecord& domain, const TEvaluatorBytes_64& evaluator);

// Draws the edge of a zero area as curves of formula k in `store` where its
// trace walked none: the gradient vanishes on the area's side of its edge,
// so walks along it often end at once. The edge is the outline of the
// shade, less the panel's own border, which the outline closes along.
void DrawZeroAreaEdge(TCurveStore& store, std::int32_t k, const TRegionShade& shade, const TDomainRecord& domain);

}  // namespace vantorel
