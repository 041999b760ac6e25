#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

// The zoom rectangle's outline.
constexpr TColor32 kZoomBoxColour = 0xFF505050;

void PaintZoomBox(TBitmap32& buffer, const std::pair<TPoint, TPoint>& box) {
    const auto [a, b] = box;
    buffer.DrawMode = TDrawMode::Opaque;
    buffer.PenColor = kZoomBoxColour;
    buffer.MoveTo(a.X, a.Y);
    buffer.LineTo(b.X, a.Y);
    buffer.LineTo(b.X, b.Y);
    buffer.LineTo(a.X, b.Y);
    buffer.LineTo(a.X, a.Y);
}

}  // namespace

void TVantorel2D::DrawCurves() {
    Painter.Paint(CurvesBox->Buffer, Drawing, [this](std::int32_t k) { return Workspace.CurveVersion(k); },
                  AxisNumbersItem->isChecked());
    if (const std::optional<std::pair<TPoint, TPoint>> box = ZoomBox()) PaintZoomBox(CurvesBox->Buffer, *box);
    // Once curves are drawn the panel is no longer empty, and the start
    // note has done its work.
    if (Drawing.CurvesValid) CurvesBox->SetNote("");
    CurvesBox->Invalidate();
}

}  // namespace vantorel
