#pragma once

#include <cstdint>
#include <functional>

#include <QImage>

#include "model/Drawing.h"
#include "model/DrawingState.h"
#include "model/SavedMotion.h"

namespace vantorel {

// Paints one still: the picture of a drawing traced at the still's value of
// the moving parameter.
using TStillPainter = std::function<QImage(const TDrawing& drawing, double value)>;
// Makes a painter for one worker thread, which uses it alone; it is called
// on that thread, on several threads at once.
using TStillPainterMaker = std::function<TStillPainter()>;

// Takes the stills in order, on the caller's thread.
using TStillTaker = std::function<void(const QImage& frame)>;

// The stills of the parameter's motion through a drawing in `state`: still
// n is the drawing with the parameter at StillValue(motion, n), traced and
// painted. The stills are made side by side on up to `threads` threads,
// each with a drawing of its own made from the state, whose generated code
// runs on that thread alone. They are made a few per thread at a time and
// handed to `take` in order, so that they need not all be held at once.
// Throws Error when the state is not of a good Draw, and what the painter
// and `take` throw.
void ComposeStills(const TDrawingState& state, const TSavedMotion& motion, const TStillPainterMaker& makePainter,
                   std::int32_t threads, const TStillTaker& take);

}  // namespace vantorel
