#include <vector>

#include "platform/CoverageBlend.h"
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

// The coverage of a formula's stroked wires, all of them as one shape: the
// tracer often follows a stretch twice, and wires filled one by one would
// darken it.
void CoverCurve(WireArray& curve, TCoverageRaster& raster) {
    raster.Clear();
    for (std::int32_t j = 0; j <= curve.Count; ++j) {
        Wire& wire = curve.Wires[j];
        // A single point draws nothing.
        if (wire.Count <= 0) continue;
        wire.Points.resize(wire.Count + 1);
        raster.AddPolygon(PolylineOutline(wire.Points, kCurveWidth, kCurveMiterLimit));
    }
}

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

    // The formulas' coverages are found side by side and laid on in order.
    const std::int32_t count = FunctionCount();
    // Rasters made for another screen's pixels are made anew.
    if (!CurveCoverage.empty() && CurveCoverage.front().Scale != buffer.Ratio()) CurveCoverage.clear();
    while (static_cast<std::int32_t>(CurveCoverage.size()) < count)
        CurveCoverage.emplace_back(buffer.Width(), buffer.Height(), buffer.Ratio());
    CurvePainters.Run(count, Drawing.Threads, [this](std::int32_t task, std::int32_t) {
        CoverCurve(Drawing.Store.Curve(task + 1), CurveCoverage[static_cast<std::size_t>(task)]);
    });
    QImage pixels = buffer.View();
    for (std::int32_t i = 1; i <= count; ++i)
        BlendCoverage(pixels, CurveCoverage[static_cast<std::size_t>(i - 1)], FunctionColor32[i]);
    CurvesBox->Invalidate();
}

}  // namespace vantorel
