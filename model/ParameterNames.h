#pragma once

#include <string>

#include "model/ParameterAddress.h"

namespace vantorel {

// The parameter as messages name it: "p" .. "s", and "t of the first
// function" for a formula's own, as the headings over the parameter rows
// name the formulas.
std::string ParameterName(TParamAddress address);

}  // namespace vantorel
