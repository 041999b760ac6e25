#pragma once

namespace vantorel {

// The share, 0 to 1, of the unit square centred at the origin where
// nx * u + ny * v < distance, for a unit normal (nx, ny): the part of a
// pixel on one side of a straight line `distance` from its centre.
double CoverageBelowLine(double nx, double ny, double distance);

}  // namespace vantorel
