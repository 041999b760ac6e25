#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/Points.h"
#include "common/TaskRunner.h"
#include "common/Wire.h"
#include "jit/EvaluatorBytes_64_Linux.h"
#include "model/DomainRecord.h"
#include "model/FormulaRelation.h"

namespace vantorel {

// A region's colour is laid at this alpha (of 255), about a quarter of full
// strength: the curves, the grid and other regions show through, and where
// regions overlap their tints mix.
constexpr std::uint8_t kRegionTintAlpha = 64;

// The share of each panel pixel that lies inside a region, as a byte (0
// outside, 255 inside in full), kPanelSize rows of kPanelSize pixels; pixel
// (i, j) is the square i..i + 1, j..j + 1 of panel coordinates. Empty for a
// formula that is no region.
struct TRegionShade {
    std::vector<std::uint8_t> Share;

    bool Empty() const { return Share.empty(); }
    std::uint8_t At(std::int32_t i, std::int32_t j) const {
        return Share[static_cast<std::size_t>(j) * kPanelSize + static_cast<std::size_t>(i)];
    }
    // The mean share over the panel's pixels, 0 to 1; 0 when empty.
    double InsideShare() const;
    friend bool operator==(const TRegionShade&, const TRegionShade&) = default;
};

// Shades the region where the formula's value lies on `side` of 0, over the
// panel of `domain`, whose boundary was traced as `boundary` (panel
// coordinates). Only pixels the boundary passes through, or near where the
// formula stops being defined, are shaded by part, by their area inside; a
// point where the formula is not defined is outside, and across a pole,
// which is no boundary, each pixel is in or out by its centre. The formula
// is evaluated on a coarse lattice and near the boundary, not at every
// pixel. evaluators[w] is the formula as worker w of `runner` calls it, by
// its value code alone, which several workers may call at once; up to
// evaluators.size() workers run, and with none the shade is empty. A shade shaded again reuses its buffer, and the calling thread
// keeps its working buffers for the next shade.
void ShadeRegion(TRegionShade& shade, const TDomainRecord& domain, const WireArray& boundary, TInsideSide side,
                 std::span<TEvaluatorBytes_64* const> evaluators, TTaskRunner& runner);

// The outline of a shade as closed polygons in panel coordinates, which,
// filled by the even-odd rule, cover the pixels at least half inside: a
// region drawn as a vector shape.
std::vector<std::vector<TFloatPoint>> RegionOutline(const TRegionShade& shade);

}  // namespace vantorel
