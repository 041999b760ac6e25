#pragma once

#include "export/AnimationStills.h"

namespace vantorel {

// Stills that are the panel's picture of the drawing, as the panel paints
// it, with the grid and the tick numbers when axisNumbers is set.
TStillPainterMaker PanelStills(bool axisNumbers);

}  // namespace vantorel
