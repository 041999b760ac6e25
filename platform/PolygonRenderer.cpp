/*
 * Rasterises each polygon into a coverage buffer sized once at construction, blends that into the
 * bitmap, then clears it for the next polygon.
 */
#include "platform/PolygonRenderer.h"

#include "platform/CoverageBlend.h"

namespace vantorel {

TPolygonRenderer32::TPolygonRenderer32(TBitmap32& bitmap)
    : Target(bitmap), Raster(bitmap.Width(), bitmap.Height(), bitmap.Ratio()) {}

void TPolygonRenderer32::PolygonFS(std::span<const TFloatPoint> polygon) {
    Raster.AddPolygon(polygon);
    QImage image = Target.View();
    BlendCoverage(image, Raster, Color);
    Raster.Clear();
}

}  // namespace vantorel
