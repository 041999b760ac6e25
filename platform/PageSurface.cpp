#include "platform/PageSurface.h"

#include <algorithm>

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPaintDevice>

#include "platform/FillAsOne.h"

namespace vantorel {
namespace {

QColor ToQColor(TBGRAPixel color) { return QColor(color.Red, color.Green, color.Blue, color.Alpha); }

}  // namespace

TPageSurface::TPageSurface(QPaintDevice& device, std::int32_t width, std::int32_t height)
    : Painter(&device), PageWidth(width), PageHeight(height), Clip{0, 0, width, height} {
    // A vector device may count its units otherwise: it is scaled to page
    // pixels by its width, the same in both directions.
    const double scale = static_cast<double>(Painter.device()->width()) / std::max(width, 1);
    // A device 1600 units wide holding an 800-pixel page gets a scale of 2.
    Painter.scale(scale, scale);
    Painter.setPen(Qt::NoPen);
}

void TPageSurface::Fill(TBGRAPixel color) { FillRect(0, 0, PageWidth, PageHeight, color); }

void TPageSurface::TextOut(std::int32_t x, std::int32_t y, std::string_view text, TBGRAPixel color) {
    Painter.setFont(QtFont());
    Painter.setPen(ToQColor(color));
    // drawText takes the base line, not the top: y = 10 with an ascent of 9 draws at 19.
    Painter.drawText(QPoint(x, y + Ascent()), ToQString(text));
    Painter.setPen(Qt::NoPen);
}

// Clipped by hand, as not every vector device clips.
void TPageSurface::FillRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                            TBGRAPixel color) {
    left = std::max({left, Clip.Left, 0});
    top = std::max({top, Clip.Top, 0});
    right = std::min({right, Clip.Right, PageWidth});
    bottom = std::min({bottom, Clip.Bottom, PageHeight});
    // Nothing is left after the cut, or the caller's rectangle was empty or inverted. A fill from
    // 0 to 50 under a clip from 10 to 30 is cut to 10 to 30.
    if (left >= right || top >= bottom) return;
    Painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(color));
}

void TPageSurface::DrawHorizLine(std::int32_t x1, std::int32_t y, std::int32_t x2, TBGRAPixel color) {
    // The ends may come in either order, and FillRect excludes its right edge, hence the + 1: x1 =
    // 7 and x2 = 3 fill columns 3 to 7.
    FillRect(std::min(x1, x2), y, std::max(x1, x2) + 1, y + 1, color);
}

void TPageSurface::DrawVertLine(std::int32_t x, std::int32_t y1, std::int32_t y2, TBGRAPixel color) {
    FillRect(x, std::min(y1, y2), x + 1, std::max(y1, y2) + 1, color);
}

// Right and bottom are exclusive, so a rectangle from 0 to 10 has its lines at 0 and 9. Each
// corner is painted by two lines, which an opaque colour hides.
void TPageSurface::DrawRectangle(const TPageRect& rect, TBGRAPixel color) {
    DrawHorizLine(rect.Left, rect.Top, rect.Right - 1, color);
    DrawHorizLine(rect.Left, rect.Bottom - 1, rect.Right - 1, color);
    DrawVertLine(rect.Left, rect.Top, rect.Bottom - 1, color);
    DrawVertLine(rect.Right - 1, rect.Top, rect.Bottom - 1, color);
}

void TPageSurface::DrawPolyLines(std::span<const std::vector<TFloatPoint>> polylines, TBGRAPixel color, float width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    std::vector<QPainterPath> outlines;
    for (const std::vector<TFloatPoint>& polyline : polylines) {
        // A single point has no segment to stroke, so it draws nothing, not even a dot.
        if (polyline.size() < 2) continue;
        QPainterPath centre;
        centre.moveTo(polyline.front().X, polyline.front().Y);
        for (std::size_t k = 1; k < polyline.size(); ++k) centre.lineTo(polyline[k].X, polyline[k].Y);
        outlines.push_back(stroker.createStroke(centre));
    }
    Painter.setRenderHint(QPainter::Antialiasing);
    FillAsOne(Painter, outlines, ToQColor(color));
    Painter.setRenderHint(QPainter::Antialiasing, false);
}

void TPageSurface::FillPolygons(std::span<const std::vector<TFloatPoint>> polygons, TBGRAPixel color) {
    QPainterPath shape;
    shape.setFillRule(Qt::OddEvenFill);
    for (const std::vector<TFloatPoint>& polygon : polygons) {
        if (polygon.size() < 3) continue;
        shape.moveTo(polygon.front().X, polygon.front().Y);
        for (std::size_t k = 1; k < polygon.size(); ++k) shape.lineTo(polygon[k].X, polygon[k].Y);
        shape.closeSubpath();
    }
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.fillPath(shape, ToQColor(color));
    Painter.setRenderHint(QPainter::Antialiasing, false);
}

void TPageSurface::SetClipRect(const TPageRect& rect) {
    // Both clips must change together: FillRect reads Clip, the other drawing uses the painter's.
    Clip = rect;
    Painter.setClipRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top));
}

}  // namespace vantorel
