#include "platform/PolygonRenderer.h"

#include <QPainterPath>
#include <QPolygonF>

namespace vantorel {

TPolygonRenderer32::TPolygonRenderer32(TBitmap32& bitmap) : Target(bitmap.View()), Painter(&Target) {
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(Qt::NoPen);
}

void TPolygonRenderer32::PolygonFS(std::span<const TFloatPoint> polygon) {
    if (polygon.size() < 3) return;
    QPolygonF corners;
    corners.reserve(static_cast<qsizetype>(polygon.size()));
    for (const TFloatPoint& point : polygon) corners.append(QPointF(point.X, point.Y));
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(corners);
    path.closeSubpath();
    Painter.fillPath(path, QColor::fromRgba(Color));
}

}  // namespace vantorel
