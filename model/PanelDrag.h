#pragma once

#include <cstdint>
#include <optional>

#include "model/DomainRecord.h"

namespace vantorel {

// What a drag on the panel does, fixed at the press.
enum class TPanelDrag {
    Pan,        // the domain follows the pointer
    Zoom,       // the domain scales about its middle
    MoveXAxis,  // the horizontal axis follows the pointer up or down
    MoveYAxis,  // the vertical axis follows it left or right
    ZoomBox,    // a rectangle spans from the press to the pointer, the view on release
};

// Each axis is gripped at its two ends: the stretch of this many pixels in
// from the panel's edge, where the pointer over it shows that it moves it.
constexpr std::int32_t kAxisGripLength = 12;

// The drag a left-button press at pixel starts: Ctrl and Shift together
// span a zoom rectangle (as the right button does), Ctrl pans, Shift zooms;
// without them a press on an axis's grip, within three pixels of the axis,
// moves that axis, and any other press pans, however near an axis.
TPanelDrag PanelDragAt(const TDomainRecord& domain, const TPoint& pixel, bool ctrl, bool shift);

// Where 0 lies once the user dragged an axis off it: the panel column of
// x = 0 when the vertical axis was dragged elsewhere, the row of y = 0
// likewise; none when the axis is at 0, was placed by a Draw, or 0 lies
// outside the domain.
std::optional<std::int32_t> MovedZeroColumn(const TDomainRecord& domain);
std::optional<std::int32_t> MovedZeroRow(const TDomainRecord& domain);

}  // namespace vantorel
