#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/Drawing.h"
#include "platform/Bitmap32.h"
#include "common/TaskRunner.h"
#include "viewer/CurveCoverage.h"

namespace vantorel {

// Paints a drawing on the panel: the grid and numbers when asked, the axes,
// each region shown in a tint of its colour, and each formula's curve shown
// in its colour, dashed where a region leaves its boundary out. A formula's
// coverage is kept from
// one painting to the next and found again only when its curve's version
// changed.
class TPanelPainter {
public:
    using TCurveVersion = std::function<std::uint64_t(std::int32_t formula)>;

    void Paint(TBitmap32& buffer, const TDrawing& drawing, const TCurveVersion& version, bool axisNumbers);

private:
    std::vector<TCurveCoverage> CurveCoverage;
    // [k - 1]: the dashes of formula k's boundary, made as its coverage is.
    std::array<WireArray, kMaxFormulas> Strokes;
    // The threads that find the coverages side by side.
    TTaskRunner CurvePainters;
};

}  // namespace vantorel
