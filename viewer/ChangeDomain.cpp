#include <array>
#include <string>
#include <utility>

#include "jit/ConstantFields.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {

void TVantorel2D::ChangeDomain(std::int32_t X, std::int32_t Y, bool translate) {
    if (!Drawing.CurvesValid || TPoint{X, Y} == LastMouse) return;
    const double dx = X - LastMouse.X;
    const double dy = Y - LastMouse.Y;
    // The next step measures from the pointer even when this one is refused,
    // so that a drag goes on from where the pointer is.
    LastMouse = {X, Y};
    StepDomain([&](TDrawing& drawing) { return translate ? drawing.Pan(dx, dy) : drawing.Zoom(dx, dy); });
}

bool TVantorel2D::StepDomain(const std::function<bool(TDrawing&)>& step) {
    if (!step(Drawing)) return false;
    ComputeAndDrawCurves([this] { ShowDomain(); });
    return true;
}

void TVantorel2D::ShowDomain() {
    const TDomainRecord& domain = Drawing.Domain;
    const std::array<std::pair<TEdit*, double>, 4> bounds{{{xMinEdit, domain.MinCorner[0]},
                                                           {xMaxEdit, domain.MaxCorner[0]},
                                                           {yMinEdit, domain.MinCorner[1]},
                                                           {yMaxEdit, domain.MaxCorner[1]}}};
    for (const auto& [edit, bound] : bounds) {
        // Every digit: Save writes the field, and Draw It reads it back.
        edit->SetText(RoundTripText(bound));
        // A trace keeps the event loop busy; the bounds must show now.
        edit->repaint();
    }
}

}  // namespace vantorel
