#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Drawing.h"
#include "model/SavedMotion.h"
#include "platform/Desktop.h"

namespace vantorel {

// The frames an animation dialog proposes.
inline constexpr std::int32_t kDefaultFrames = 48;

// The parameters the animation dialog offers, in list order (ListPosition):
// p, q, r, s, t1 .. v4.
std::vector<std::string> AnimatedParameterNames();

// What the animation dialog opens on: the parameter playing, if one is,
// else the first whose meter has a range, else p; moving over its range as
// typed, or from 0 to 2pi without one; kDefaultFrames frames over
// kDefaultSeconds; the page. Every parameter's span is its range as typed, or
// 0 to 2pi, which the dialog takes up when that parameter is chosen.
TAnimationFields DefaultAnimationFields(const TDrawing& drawing, std::optional<TParamAddress> playing = std::nullopt);

// The motion the dialog's fields mean; throws Error as ReadMotion does.
TSavedMotion MotionOfFields(const TAnimationFields& fields);

}  // namespace vantorel
