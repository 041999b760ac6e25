#pragma once

#include <string>

namespace vantorel {

// A bound of the view as a page prints it: a field that holds the bound as
// a pan or a zoom writes it, with every digit, is shortened to the fewest
// significant digits that keep the printed bound within half a pixel
// (`pixel`, in domain units) of the bound, so that the page tells the view
// from those a pixel beside it and no more; a text the user typed (2.0,
// pi/2) is printed as typed.
std::string ViewBoundText(const std::string& shown, double bound, double pixel);

}  // namespace vantorel
