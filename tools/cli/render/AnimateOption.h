#pragma once

#include <optional>
#include <string>

#include "model/SavedMotion.h"

namespace vantorel::cli {

// The motion of "--animate NAME=FROM:TO:FRAMES" with "--seconds S", or
// kDefaultSeconds when no seconds are given: NAME a parameter as trace's
// --params names it (p .. s, t1 .. v4), FROM and TO numbers, FRAMES a
// whole number. Throws Error naming the option and its value when a part
// is missing or not of its kind, or the motion is out of CheckedMotion's
// bounds.
TSavedMotion ReadAnimateOption(const std::string& value, const std::optional<std::string>& seconds);

}  // namespace vantorel::cli
