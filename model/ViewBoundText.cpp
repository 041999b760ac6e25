#include "model/ViewBoundText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "model/FieldText.h"

namespace vantorel {
namespace {

}  // namespace

std::string ViewBoundText(const std::string& shown, double bound, double pixel) {
    // What the user typed is printed as typed.
    if (shown != RoundTripText(bound) || !(pixel > 0) || !std::isfinite(bound)) return shown;
    for (int digits = 1; digits <= std::numeric_limits<double>::max_digits10; ++digits) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", digits, bound);
        if (std::fabs(std::strtod(text, nullptr) - bound) <= pixel * 0.5)
            return std::string(text).size() < shown.size() ? std::string(text) : shown;
    }
    return shown;
}

}  // namespace vantorel
