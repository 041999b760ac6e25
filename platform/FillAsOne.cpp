#include "platform/FillAsOne.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QImage>
#include <QPaintDevice>

namespace vantorel {
namespace {

// One path of all outlines, each keeping its own winding.
QPainterPath Joined(std::span<const QPainterPath> outlines) {
    QPainterPath joined;
    joined.setFillRule(Qt::WindingFill);
    for (const QPainterPath& outline : outlines) joined.addPath(outline);
    return joined;
}

}  // namespace

void FillAsOne(QPainter& painter, std::span<const QPainterPath> outlines, const QColor& color) {
    if (outlines.empty()) return;
    if (outlines.size() == 1) {
        painter.fillPath(outlines.front(), color);
        return;
    }
    QPaintDevice& device = *painter.device();
    if (device.devType() != QInternal::Image) {
        painter.fillPath(Joined(outlines), color);
        return;
    }

    // The rasterizer adds up the coverage of every edge, even under the
    // non-zero rule, so edges lying on each other would darken their pixels
    // twice; each outline is rasterised alone and the largest coverage kept.
    const QTransform toDevice = painter.worldTransform();
    const QRect page(0, 0, device.width(), device.height());
    const QRect area = toDevice.mapRect(Joined(outlines).boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1) & page;
    if (area.isEmpty()) return;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(area.width()) * area.height(), 0);
    for (const QPainterPath& outline : outlines) {
        const QRect box = toDevice.mapRect(outline.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1) & area;
        if (box.isEmpty()) continue;
        QImage mask(box.size(), QImage::Format_Alpha8);
        mask.fill(0);
        {
            QPainter maskPainter(&mask);
            maskPainter.setRenderHint(QPainter::Antialiasing);
            maskPainter.setTransform(toDevice * QTransform::fromTranslate(-box.left(), -box.top()));
            maskPainter.fillPath(outline, Qt::black);
        }
        for (int y = 0; y < box.height(); ++y) {
            const std::uint8_t* covered = mask.constScanLine(y);
            std::uint8_t* kept = &coverage[static_cast<std::size_t>(box.top() - area.top() + y) * area.width() +
                                           (box.left() - area.left())];
            for (int x = 0; x < box.width(); ++x) kept[x] = std::max(kept[x], covered[x]);
        }
    }

    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y) {
        QRgb* pixels = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const std::uint8_t* kept = &coverage[static_cast<std::size_t>(y) * area.width()];
        for (int x = 0; x < area.width(); ++x)
            pixels[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), kept[x] * color.alpha() / 255));
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(area.topLeft(), layer);
    painter.restore();
}

}  // namespace vantorel
