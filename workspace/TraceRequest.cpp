#include "workspace/TraceRequest.h"

namespace vantorel {

TTraceRequest TraceRequestOf(const TDrawing& drawing) {
    TTraceRequest request{drawing.Formulas.CompiledText(), drawing.Domain, drawing.ParamValue, drawing.Retrace, {},
                          drawing.Threads};
    for (std::size_t k = 0; k < request.Shown.size(); ++k) request.Shown[k] = drawing.Looks[k].Shown;
    return request;
}

}  // namespace vantorel
