#pragma once

#include "export/AnimationFrames.h"

namespace vantorel {

// Frames that are the panel's picture of the drawing, as the panel paints
// it, with the grid and the tick numbers when axisNumbers is set.
TFramePainterMaker PanelFrames(bool axisNumbers);

}  // namespace vantorel
