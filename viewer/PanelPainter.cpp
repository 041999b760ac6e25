#include "viewer/PanelPainter.h"

#include "model/BoundaryStroke.h"
#include "model/FormulaLooks.h"
#include "model/PanelDrag.h"
#include "platform/CoverageBlend.h"
#include "viewer/AxisNumbersPainting.h"
#include "viewer/RegionTint.h"

namespace vantorel {
namespace {

constexpr TColor32 kPanelBackground = 0xFFFFFFFF;
// Alpha zero: written as it is in opaque mode, never blended.
constexpr TColor32 kAxesColor = 0x00CCCCCC;
// The dots where 0 lies once an axis moved off it.
constexpr TColor32 kZeroLineColor = 0x00CCCCCC;
// The zero line's dots: one pixel of this many.
constexpr std::int32_t kZeroDotPitch = 3;
// Mid grey, opaque.
constexpr TColor32 kKeptFormulaColour = 0xFF8C8C8C;
// Enough bands of rows for the threads to share the tinting evenly.
constexpr std::int32_t kTintBands = 16;

void PaintZeroLines(TBitmap32& buffer, const TDomainRecord& domain) {
    buffer.PenColor = kZeroLineColor;
    const std::optional<std::int32_t> column = MovedZeroColumn(domain);
    const std::optional<std::int32_t> row = MovedZeroRow(domain);
    for (std::int32_t n = 0; n < kPanelSize; n += kZeroDotPitch) {
        if (column) {
            buffer.MoveTo(*column, n);
            buffer.LineTo(*column, n + 1);
        }
        if (row) {
            buffer.MoveTo(n, *row);
            buffer.LineTo(n + 1, *row);
        }
    }
}

}  // namespace

void TPanelPainter::Paint(TBitmap32& buffer, const TDrawing& drawing, const TCurveVersion& version,
                          bool axisNumbers) {
    buffer.Clear(kPanelBackground);
    const TDomainRecord& domain = drawing.Domain;
    // Before a domain is taken (at the start, after File > New) there are
    // no axes to place and no curves: the panel is blank.
    if (!(domain.Extent[0] > 0 && domain.Extent[1] > 0)) return;
    if (axisNumbers) PaintAxisNumbers(buffer, domain);
    buffer.DrawMode = TDrawMode::Opaque;
    buffer.PenColor = kAxesColor;
    const TPoint axes = domain.FromDomainToPanel(domain.AxesPoint);
    buffer.MoveTo(axes.X, 0);
    buffer.LineTo(axes.X, kPanelSize);
    buffer.MoveTo(0, axes.Y);
    buffer.LineTo(kPanelSize, axes.Y);
    PaintZeroLines(buffer, domain);

    // The formulas' coverages are found side by side and laid on in order.
    const std::int32_t count = drawing.Formulas.FunctionCount;
    // Rasters made for another screen's pixels are made anew.
    if (!CurveCoverage.empty() && CurveCoverage.front().Raster().Scale != buffer.Ratio()) CurveCoverage.clear();
    while (static_cast<std::int32_t>(CurveCoverage.size()) < count)
        CurveCoverage.emplace_back(buffer.Width(), buffer.Height(), buffer.Ratio());
    // A formula whose polylines are as they were keeps its coverage; a
    // hidden one's polylines are of the trace before it was hidden, and it
    // is covered again once shown and traced.
    // A rejected piece draws nothing.
    const auto shown = [&](std::int32_t k) {
        return drawing.Looks[static_cast<std::size_t>(k - 1)].Shown && drawing.Formulas.Accepted(k);
    };
    // A formula kept while its piece does not parse shows greyed.
    const auto colour = [&](std::int32_t k) {
        return drawing.Formulas.Kept(k) ? kKeptFormulaColour : ScreenColour(drawing.Looks, k);
    };
    std::vector<std::int32_t> changed;
    for (std::int32_t k = 1; k <= count; ++k)
        if (shown(k) && !CurveCoverage[static_cast<std::size_t>(k - 1)].MadeFrom(version(k))) changed.push_back(k);
    CurvePainters.Run(static_cast<std::int32_t>(changed.size()), drawing.Threads, [&](std::int32_t task, std::int32_t) {
        const std::int32_t k = changed[static_cast<std::size_t>(task)];
        const auto index = static_cast<std::size_t>(k - 1);
        CurveCoverage[index].Cover(
            StrokeOfCurve(Strokes[index], drawing.Store.Curve(k), drawing.Store.Relations[index], drawing.Formulas, k,
                          domain),
            version(k));
    });
    QImage pixels = buffer.View();
    // Regions lie under every curve, so that no tint dims a curve; bands of
    // rows are tinted side by side.
    std::vector<std::int32_t> regions;
    for (std::int32_t k = 1; k <= count; ++k)
        if (shown(k) && !drawing.Store.Shade(k).Empty())
            regions.push_back(k);
    if (!regions.empty()) {
        const std::int32_t rows = pixels.height();
        CurvePainters.Run(kTintBands, drawing.Threads, [&](std::int32_t band, std::int32_t) {
            const std::int32_t top = rows * band / kTintBands;
            const std::int32_t bottom = rows * (band + 1) / kTintBands;
            for (const std::int32_t k : regions)
                LayRegionTint(pixels, top, bottom, drawing.Store.Shade(k), colour(k));
        });
    }
    for (std::int32_t k = 1; k <= count; ++k)
        if (shown(k))
            BlendCoverage(pixels, CurveCoverage[static_cast<std::size_t>(k - 1)].Raster(), colour(k));
}

}  // namespace vantorel
