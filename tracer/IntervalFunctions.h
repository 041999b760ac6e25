#pragma once

#include "formula/Functions.h"
#include "tracer/BoxValue.h"

namespace vantorel {

// A function of the language over an interval of arguments, as its own part
// of a decoration (see Decorated): the values it takes on the members of
// `a` in its domain, and whether `a` lies in the domain wholly, partly or
// not at all. The domains are those of FunctionInfo.
TBoxValue IntervalFunction(Function function, TInterval a);

// a / b: not defined where b is 0, and not continuous across it.
TBoxValue IntervalQuotient(TInterval a, TInterval b);

}  // namespace vantorel
