#include <vector>

#include "platform/CoverageBlend.h"
#include "model/FunctionColors.h"
#include "viewer/AxisNumbersPainting.h"
#include "viewer/FVantorel2D.h"

namespace vantorel {
namespace {

constexpr TColor32 kPanelBackground = 0xFFFFFFFF;
// Alpha zero: written as it is in opaque mode, never blended.
constexpr TColor32 kAxesColor = 0x00CCCCCC;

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
    if (!CurveCoverage.empty() && CurveCoverage.front().Raster().Scale != buffer.Ratio()) CurveCoverage.clear();
    while (static_cast<std::int32_t>(CurveCoverage.size()) < count)
        CurveCoverage.emplace_back(buffer.Width(), buffer.Height(), buffer.Ratio());
    // A formula whose polylines are as they were keeps its coverage.
    std::vector<std::int32_t> changed;
    for (std::int32_t k = 1; k <= count; ++k)
        if (!CurveCoverage[static_cast<std::size_t>(k - 1)].MadeFrom(Drawing.Store.Curve(k))) changed.push_back(k);
    CurvePainters.Run(static_cast<std::int32_t>(changed.size()), Drawing.Threads, [&](std::int32_t task, std::int32_t) {
        const std::int32_t k = changed[static_cast<std::size_t>(task)];
        CurveCoverage[static_cast<std::size_t>(k - 1)].Cover(Drawing.Store.Curve(k));
    });
    QImage pixels = buffer.View();
    for (std::int32_t i = 1; i <= count; ++i)
        BlendCoverage(pixels, CurveCoverage[static_cast<std::size_t>(i - 1)].Raster(), FunctionColor32[i]);
    // Once curves are drawn the panel is no longer empty, and the start
    // note has done its work.
    if (Drawing.CurvesValid) CurvesBox->SetNote("");
    CurvesBox->Invalidate();
}

}  // namespace vantorel
