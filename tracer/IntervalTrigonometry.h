#pragma once

#include "tracer/BoxValue.h"

namespace vantorel {

// The periodic functions over an interval of arguments, each as its own
// part of a decoration (see Decorated). Sine and cosine are [-1, 1] on an
// interval of a full period or beyond 2^52, where neighbouring doubles lie
// a period and more apart; tangent and cotangent are the whole line, not
// continuous and not defined everywhere, on one that may hold a pole.
TBoxValue IntervalSin(TInterval a);
TBoxValue IntervalCos(TInterval a);
TBoxValue IntervalTan(TInterval a);
TBoxValue IntervalCot(TInterval a);

}  // namespace vantorel
