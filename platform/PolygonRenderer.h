#pragma once

#include <span>

#include "common/Points.h"
#include "platform/Bitmap32.h"
#include "platform/CoverageRaster.h"

namespace vantorel {

// Fills polygons into a back buffer with antialiased edges, by the non-zero
// rule, laying the colour over the pixels by its coverage (and alpha). The
// buffer must not be drawn on otherwise while the renderer lives.
class TPolygonRenderer32 {
public:
    explicit TPolygonRenderer32(TBitmap32& bitmap);

    TColor32 Color = 0xFF000000;

    void PolygonFS(std::span<const TFloatPoint> polygon);

private:
    TBitmap32& Target;
    TCoverageRaster Raster;
};

}  // namespace vantorel
