#pragma once

#include <cstdint>
#include <string>

#include <QSize>

#include "export/AnimationFrames.h"

namespace vantorel {

// Writes the parameter's motion through the drawing as an animation file:
// the frames ComposeFrames makes with the painters, in the format of the
// name's extension, the whole lasting motion.Seconds. Returns the frames'
// size. Throws Error, before any frame is made, for an unknown extension
// or a drawing without curves, and when a frame or the file fails; the
// file is then as it was.
QSize WriteParameterAnimation(const std::string& fileName, const TDrawing& drawing, const TSavedMotion& motion,
                              const TFramePainterMaker& painters, std::int32_t threads);

}  // namespace vantorel
