#pragma once

#include "tracer/BoxValue.h"

namespace vantorel {

// base^exponent over intervals, as its own part of a decoration (see
// Decorated), with the point semantics of the formula language: defined for
// a positive base, for a zero base under a positive exponent, and for a
// negative base under a whole exponent, where it is the real power
// ((-2)^3 = -8). Continuous wherever it is defined on the whole box.
TBoxValue IntervalPower(TInterval base, TInterval exponent);

// The same for an odd power, whose exponent the parser found a fraction of
// odd numerator and denominator: a negative base takes every exponent, and
// its power is the negated power of its magnitude ((-8)^(1/3) = -2).
TBoxValue IntervalOddPower(TInterval base, TInterval exponent);

}  // namespace vantorel
