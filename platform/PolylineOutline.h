#pragma once

#include <span>
#include <vector>

#include "common/Points.h"

namespace vantorel {

// The outline polygon of an open polyline stroked strokeWidth wide, with
// butt ends and miter joins; a join whose miter would reach farther than
// miterLimit x strokeWidth / 2 from its vertex is bevelled instead. On the
// inner side of a join the outline runs through the vertex, so the polygon
// may cross itself: fill it with the non-zero rule. Repeated points are
// skipped; a polyline without two distinct points has an empty outline.
std::vector<TFloatPoint> PolylineOutline(std::span<const TFloatPoint> points, float strokeWidth, float miterLimit);

}  // namespace vantorel
