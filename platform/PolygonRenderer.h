#pragma once

#include <span>
#include <vector>

#include <QImage>
#include <QPainter>

#include "common/Points.h"
#include "platform/Bitmap32.h"

namespace vantorel {

// Fills polygons into a back buffer with antialiased edges, by the non-zero
// rule, laying the colour over the pixels by its coverage (and alpha). The
// buffer must not be drawn on otherwise while the renderer lives.
class TPolygonRenderer32 {
public:
    explicit TPolygonRenderer32(TBitmap32& bitmap);

    TColor32 Color = 0xFF000000;

    void PolygonFS(std::span<const TFloatPoint> polygon);
    // The polygons filled as one shape, each by the non-zero rule: where
    // they overlap, a pixel is covered once, edges that coincide included,
    // so that polygons laid over each other look like one of them. A lone
    // polygon is filled exactly as PolygonFS fills it.
    void PolyPolygonFS(std::span<const std::vector<TFloatPoint>> polygons);

private:
    QImage Target;
    QPainter Painter;
};

}  // namespace vantorel
