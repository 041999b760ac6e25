#include <cmath>
#include <vector>

#include "export/ExportPage.h"
#include "export/PageStyle.h"
#include "model/BoundaryStroke.h"
#include "model/FormulaLooks.h"
#include "model/RegionShade.h"

namespace vantorel {
namespace {

// The axes stop short of the area's border by this much on each side.
constexpr std::int32_t kAxesInset = 2;
// One more pixel of pen for every 600 pixels of area height.
constexpr std::int32_t kPixelsPerPenStep = 600;

}  // namespace

void TExportPage::DrawCurvesOnPage(TPageSurface& surface, const TPageRect& rect,
                                       const TDrawing& drawing) const {
    const double scale = (rect.Right - rect.Left) / static_cast<double>(kPanelSize);
    const auto penWidth = static_cast<float>((rect.Bottom - rect.Top) / kPixelsPerPenStep + 1);
    const auto onPage = [&](float px, float py) {
        return TFloatPoint{static_cast<float>(rect.Left + px * scale), static_cast<float>(rect.Top + py * scale)};
    };

    const TPoint axes = drawing.Domain.AxesPixel;
    const TFloatPoint crossing = onPage(static_cast<float>(axes.X), static_cast<float>(axes.Y));
    const auto row = static_cast<std::int32_t>(std::nearbyint(crossing.Y));
    const auto column = static_cast<std::int32_t>(std::nearbyint(crossing.X));
    surface.DrawHorizLine(rect.Left + kAxesInset, row, rect.Right - 1 - kAxesInset, kAxesColor);
    surface.DrawVertLine(column, rect.Top + kAxesInset, rect.Bottom - 1 - kAxesInset, kAxesColor);

    // Hidden formulas' curves and shades are of the last trace before they
    // were hidden.
    // A rejected piece draws nothing.
    const auto shown = [&](std::int32_t i) {
        return drawing.Looks[static_cast<std::size_t>(i - 1)].Shown && drawing.Formulas.Accepted(i);
    };
    // Every region under every curve, each one filled shape.
    std::vector<std::vector<TFloatPoint>> polygons;
    for (std::int32_t i = 1; i <= drawing.Formulas.FunctionCount; ++i) {
        const TRegionShade& shade = drawing.Store.Shade(i);
        if (!shown(i) || shade.Empty()) continue;
        polygons = RegionOutline(shade);
        for (std::vector<TFloatPoint>& polygon : polygons)
            for (TFloatPoint& point : polygon) point = onPage(point.X, point.Y);
        TBGRAPixel tint = PageColour(drawing.Looks, i);
        tint.Alpha = kRegionTintAlpha;
        surface.FillPolygons(polygons, tint);
    }

    // All wires of a formula in one shape: the tracer often follows a
    // stretch twice, and wires drawn one by one would darken it.
    std::vector<std::vector<TFloatPoint>> polylines;
    WireArray stroke;
    for (std::int32_t i = 1; i <= drawing.Formulas.FunctionCount; ++i) {
        if (!shown(i)) continue;
        const WireArray& curve = StrokeOfCurve(stroke, drawing.Store.Curve(i), drawing.Store.Relations[i - 1],
                                               drawing.Formulas, i, drawing.Domain);
        polylines.clear();
        for (std::int32_t j = 0; j <= curve.Last; ++j) {
            const Wire& wire = curve.Wires[j];
            // A single point draws nothing.
            if (wire.Last <= 0) continue;
            std::vector<TFloatPoint>& points = polylines.emplace_back();
            for (std::int32_t k = 0; k <= wire.Last; ++k) points.push_back(onPage(wire.Points[k].X, wire.Points[k].Y));
        }
        surface.DrawPolyLines(polylines, PageColour(drawing.Looks, i), penWidth);
    }
}

}  // namespace vantorel
