#pragma once

#include <string>

#include "model/Drawing.h"

namespace vantorel {

// A coordinate of the read-out, where one panel pixel spans pixelSize domain
// units: rounded to the power of ten at or below half a pixel, so that any
// two pixels, whose coordinates lie at least a pixel apart, never read the
// same, and no finer. Written in fixed form or, where shorter, in exponent
// form (1.23e-10); a value that rounds to zero is "0". "." whatever the locale.
std::string CoordinateText(double value, double pixelSize);

// What the read-out shows for a formula not defined at a point.
inline constexpr const char* kUndefinedValue = "undefined";

// Formula's value at point as the read-out shows it: its digits, or
// kUndefinedValue where a function of it is not defined.
std::string FormulaValueText(const TEvaluatorBytes_64& evaluator, const DomainPoint& point);

// The status bar's read-out at a point of the drawing's domain, each item
// named: "x = 0.500  y = -1.250  f1 = 0.8125000000000  f2 = ...", one value
// for each formula of the last good Draw that is shown and draws, once its
// first trace has compiled it, named by its place in the text;
// "f3 = undefined" where formula 3 is not defined.
std::string ReadoutText(const TDrawing& drawing, const DomainPoint& point);

}  // namespace vantorel
