#pragma once

#include <cstdint>
#include <optional>

#include "common/Wire.h"
#include "platform/CoverageRaster.h"

namespace vantorel {

// One formula's coverage of the panel, found again only when its curve
// changed: a meter step retraces the formulas that use its parameter, and
// the others are laid on as they were.
class TCurveCoverage {
public:
    TCurveCoverage(std::int32_t width, std::int32_t height, double scale);

    // Whether the raster was made from this version of the curve.
    bool MadeFrom(std::uint64_t version) const { return Version == version; }

    // Makes the raster the coverage of the curve's stroked wires, all of them
    // as one shape, and remembers the version it shows.
    void Cover(const WireArray& curve, std::uint64_t version);

    const TCoverageRaster& Raster() const { return Coverage; }

private:
    TCoverageRaster Coverage;
    // None while the raster is blank, made from no curve.
    std::optional<std::uint64_t> Version;
};

}  // namespace vantorel
