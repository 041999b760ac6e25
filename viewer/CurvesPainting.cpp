#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::DrawCurves() {
    Painter.Paint(CurvesBox->Buffer, Drawing, [this](std::int32_t k) { return Workspace.CurveVersion(k); },
                  AxisNumbersItem->isChecked());
    // Once curves are drawn the panel is no longer empty, and the start
    // note has done its work.
    if (Drawing.CurvesValid()) CurvesBox->SetNote("");
    CurvesBox->Invalidate();
}

}  // namespace vantorel
