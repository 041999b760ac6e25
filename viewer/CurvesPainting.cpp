#include <vector>

#include "platform/PolygonRenderer.h"
#include "platform/PolylineOutline.h"
#include "tracer/FunctionColors.h"
#include "viewer/AxisNumbersPainting.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

constexpr TColor32 kPanelBackground = 0xFFFFFFFF;
// Alpha zero: written as it is in opaque mode, never blended.
constexpr TColor32 kAxesColor = 0x00CCCCCC;
constexpr float kCurveWidth = 1.0f;
constexpr float kCurveMiterLimit = 4.0f;

}  // namespace


void TVantorel2D::DrawCurves() {
    TBitmap32& buffer = CurvesBox->Buffer;
    buffer.Clear(kPanelBackground);
    if (AxisNumbersItem->isChecked()) PaintAxisNumbers(buffer, Drawing.Domain);
    buffer.DrawMode = TDrawMode::Opaque;
    buffer.PenColor = kAxesColor;

    TDomainRecord& domain = Drawing.Domain;
    domain.AxesPixel = domain.FromDomainToPanel(domain.AxesPoint);
    const TPoint axes = domain.AxesPixel;
    buffer.MoveTo(axes.X, 0);
    buffer.LineTo(axes.X, kPanelSize);
    buffer.MoveTo(0, axes.Y);
    buffer.LineTo(kPanelSize, axes.Y);

    {
        TPolygonRenderer32 renderer(buffer);
        std::vector<std::vector<TFloatPoint>> outlines;
        for (std::int32_t i = 1; i <= FunctionCount(); ++i) {
            WireArray& curve = Drawing.Store.Curve(i);
            outlines.clear();
            for (std::int32_t j = 0; j <= curve.Count; ++j) {
                Wire& wire = curve.Wires[j];
                // A single point draws nothing.
                if (wire.Count <= 0) continue;
                wire.Points.resize(wire.Count + 1);
                outlines.push_back(PolylineOutline(wire.Points, kCurveWidth, kCurveMiterLimit));
            }
            // All wires of a formula in one fill: the tracer often follows a
            // stretch twice, and wires filled one by one would darken it.
            renderer.Color = FunctionColor32[i];
            renderer.PolyPolygonFS(outlines);
        }
    }
    CurvesBox->Invalidate();
}

}  // namespace vantorel
