#include "platform/PolygonRenderer.h"

#include <QPainterPath>
#include <QPolygonF>

namespace vantorel {
namespace {

// Adds the polygon as a closed subpath; fewer than three corners enclose nothing.
void AddPolygon(QPainterPath& path, std::span<const TFloatPoint> polygon) {
    if (polygon.size() < 3) return;
    QPolygonF corners;
    corners.reserve(static_cast<qsizetype>(polygon.size()));
    for (const TFloatPoint& point : polygon) corners.append(QPointF(point.X, point.Y));
    path.addPolygon(corners);
    path.closeSubpath();
}

}  // namespace

TPolygonRenderer32::TPolygonRenderer32(TBitmap32& bitmap) : Target(bitmap.View()), Painter(&Target) {
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
}

void TPolygonRenderer32::PolygonFS(std::span<const TFloatPoint> polygon) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    AddPolygon(path, polygon);
    if (!path.isEmpty()) Painter.fillPath(path, QColor::fromRgba(Color));
}

void TPolygonRenderer32::PolyPolygonFS(std::span<const std::vector<TFloatPoint>> polygons) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    std::size_t filled = 0;
    for (const std::vector<TFloatPoint>& polygon : polygons) {
        AddPolygon(path, polygon);
        filled += polygon.size() >= 3;
    }
    if (filled == 0) return;
    // The rasterizer adds up the coverage of every edge, so edges that lie
    // on each other would darken their pixels twice even under the non-zero
    // rule; the outline of the union has each edge once. One polygon is
    // filled as it is, exactly as PolygonFS fills it.
    Painter.fillPath(filled == 1 ? path : path.simplified(), QColor::fromRgba(Color));
}

}  // namespace vantorel
