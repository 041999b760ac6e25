#pragma once

#include <span>
#include <vector>

#include "common/Points.h"

namespace vantorel {

// The polyline with its horizontal and vertical stretches moved by less
// than a device pixel (scale device pixels to a unit of the points) so that
// a stroke strokeWidth wide along them starts on a pixel boundary: a stroke
// of whole device pixels then covers its rows or columns fully, never two
// pixels halfway, and one a pixel wide on the boundary between two pixels
// goes to the pixel right of or below it. Every other point keeps its
// place; a point where a horizontal and a vertical stretch meet moves both
// ways.
std::vector<TFloatPoint> SnappedToPixels(std::span<const TFloatPoint> points, float strokeWidth, double scale);

}  // namespace vantorel
