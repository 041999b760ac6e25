#pragma once

#include <optional>
#include <string>

#include "model/ParameterRange.h"

namespace vantorel {

// The tooltip of a parameter's meter, named as messages name it: how to
// move it, and the range a right click sets, as typed when there is one.
std::string MeterTip(const std::string& parameter, const std::optional<TParameterRange>& range);

}  // namespace vantorel
