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

// The status bar's read-out at a point of the drawing's domain, each item
// named: "x = 0.500  y = -1.250  f1 = 0.8125000000000  f2 = ...", one value
// for each shown formula of the last good Draw once its first trace has
// compiled it.
std::string ReadoutText(const TDrawing& drawing, const DomainPoint& point);

}  // namespace vantorel
