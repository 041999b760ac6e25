#pragma once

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

// The drag a left-button press at pixel starts: Ctrl and Shift together
// span a zoom rectangle (as the right button does), Ctrl pans, Shift zooms; without them a press on an axis, within three pixels of it,
// moves that axis, except around the crossing of the two axes, where the
// press pans like any other.
TPanelDrag PanelDragAt(const TDomainRecord& domain, const TPoint& pixel, bool ctrl, bool shift);

}  // namespace vantorel
