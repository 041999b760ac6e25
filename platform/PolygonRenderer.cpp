#include "platform/PolygonRenderer.h"

#include <QPainterPath>
#include <QPolygonF>

#include "platform/FillAsOne.h"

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
    std::vector<QPainterPath> paths;
    for (const std::vector<TFloatPoint>& polygon : polygons) {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        AddPolygon(path, polygon);
        if (!path.isEmpty()) paths.push_back(std::move(path));
    }
    FillAsOne(Painter, paths, QColor::fromRgba(Color));
}

}  // namespace vantorel
