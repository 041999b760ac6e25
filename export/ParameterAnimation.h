#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QSize>

#include "export/AnimationStills.h"

namespace vantorel {

// Told the number of frames made so far, after each; it may throw to stop
// the animation.
using TStillsMade = std::function<void(std::int32_t frames)>;

// Writes the parameter's motion through a drawing in `state` as an
// animation file: the frames ComposeStills makes with the painters, in the
// format of the name's extension, the whole lasting motion.Seconds. Returns
// the frames' size. Throws Error, before any frame is made, for an unknown
// extension or a state without curves, and when a frame or the file fails,
// or what `made` throws; the file is then as it was.
QSize WriteParameterAnimation(const std::string& fileName, const TDrawingState& state, const TSavedMotion& motion,
                              const TStillPainterMaker& painters, std::int32_t threads, const TStillsMade& made = {});

}  // namespace vantorel
