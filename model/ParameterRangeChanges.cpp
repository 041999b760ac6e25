#include "model/Drawing.h"

namespace vantorel {

bool TDrawing::TakeRange(TParamAddress a, const std::optional<TParameterRange>& range) {
    std::optional<TParameterRange>& current = ParameterRanges[static_cast<std::size_t>(ListPosition(a))];
    if (current == range) return false;
    current = range;
    return true;
}

}  // namespace vantorel
