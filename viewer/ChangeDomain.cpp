#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::ChangeDomain(std::int32_t X, std::int32_t Y, bool translate) {
    if (!Drawing.CurvesValid() || TPoint{X, Y} == LastMouse) return;
    const double dx = X - LastMouse.X;
    const double dy = Y - LastMouse.Y;
    // The next step measures from the pointer even when this one is refused,
    // so that a drag goes on from where the pointer is.
    LastMouse = {X, Y};
    if (translate)
        Workspace.StepView(TPanStep{dx, dy});
    else
        Workspace.StepView(TZoomStep{dx, dy});
}

}  // namespace vantorel
