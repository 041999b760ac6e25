#include "support/ShadeHelpers.h"

#include <vector>

#include "support/TraceHelpers.h"

namespace vantorel::testing {

TRegionShade ShadeOf(const std::string& formula, TInsideSide side, const DomainPoint& minCorner,
                     const DomainPoint& maxCorner, std::int32_t threads) {
    auto drawing = DrawnUnchanged(formula, minCorner, maxCorner);
    std::vector<TEvaluatorBytes_64*> evaluators;
    for (std::int32_t w = 0; w < threads; ++w)
        evaluators.push_back(&drawing->FormulasToCall().EvaluatorForThread(1, static_cast<std::size_t>(w)));
    TTaskRunner runner;
    TRegionShade shade;
    ShadeRegion(shade, drawing->Domain(), drawing->Store().Curve(1), side, evaluators, runner);
    return shade;
}

}  // namespace vantorel::testing
