#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/CurveStore.h"
#include "model/DomainRecord.h"
#include "model/Drawing.h"
#include "model/ParameterTable.h"

namespace vantorel {

// What one trace needs, taken from the drawing when it starts: the trace
// runs on these while the drawing goes on changing.
struct TTraceRequest {
    // The text of the drawing's formulas, place by place (CompiledText).
    std::string FormulaText;
    TDomainRecord Domain;
    TParameterTable Values;
    // [k - 1]: formula k is traced.
    std::array<bool, kMaxFormulas> Retrace{};
    // [k - 1]: formula k is shown; a hidden one is traced by no job.
    std::array<bool, kMaxFormulas> Shown{true, true, true, true};
    std::int32_t Threads = 1;
    // The fast picture first; the certified one follows it once the fast one
    // has been shown and nothing newer was asked for.
    TTraceDepth Depth = TTraceDepth::Fast;
};

// The formulas the drawing has marked for retracing, on its domain with its values.
TTraceRequest TraceRequestOf(const TDrawing& drawing);

}  // namespace vantorel
