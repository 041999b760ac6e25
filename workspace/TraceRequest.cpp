#include "workspace/TraceRequest.h"

namespace vantorel {

TTraceRequest TraceRequestOf(const TDrawing& drawing) {
    return {drawing.Formulas.FunctionText[0], drawing.Domain, drawing.ParamValue, drawing.Retrace, drawing.Threads};
}

}  // namespace vantorel
