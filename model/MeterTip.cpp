#include "model/MeterTip.h"

namespace vantorel {

std::string MeterTip(const std::string& parameter, const std::optional<TParameterRange>& range) {
    std::string tip = "Drag, or use the arrow keys, PageUp, PageDown, Home and End, to set " + parameter + ".\n";
    if (!range) return tip + "Right-click to give it a range (from about -31.5 to 31.5 without one).";
    tip += "Range " + range->Texts.Min + " to " + range->Texts.Max;
    if (range->Step) tip += " in steps of " + range->Texts.Step;
    return tip + "; right-click to change it.";
}

}  // namespace vantorel
