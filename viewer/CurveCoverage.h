#pragma once

#include <cstdint>
#include <vector>

#include "common/Wire.h"
#include "platform/CoverageRaster.h"

namespace vantorel {

// One formula's coverage of the panel, found again only when its polylines
// changed: a meter step retraces the formulas that use its parameter, and
// the others are laid on as they were.
class TCurveCoverage {
public:
    TCurveCoverage(std::int32_t width, std::int32_t height, double scale);

    // Whether the raster was made from exactly these wires.
    bool MadeFrom(const WireArray& curve) const;

    // Makes the raster the coverage of the curve's stroked wires, all of them
    // as one shape.
    void Cover(WireArray& curve);

    const TCoverageRaster& Raster() const { return Coverage; }

private:

    TCoverageRaster Coverage;
    // The wires the raster was made from: the points of each, and all their
    // points one wire after the other. A new raster is blank, the coverage
    // of no wires.
    std::vector<std::int32_t> WireSizes;
    std::vector<TFloatPoint> Points;
};

}  // namespace vantorel
