#include "platform/FillAsOne.h"

#include "platform/CoverageBlend.h"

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

// Curves cover few of the pixels around them: runs of this many bytes of
// coverage are looked at together and skipped when all are zero.
constexpr int kRun = 16;

}  // namespace

void FillAsOne(QPainter& painter, std::span<const QPainterPath> outlines, const QColor& color) {
    if (outlines.empty()) return;
    if (outlines.size() == 1) {
        painter.fillPath(outlines.front(), color);
        return;
    }
    QPaintDevice& device = *painter.device();
    const bool ownBlend = device.devType() == QInternal::Image &&
                          (static_cast<QImage&>(device).format() == QImage::Format_RGB32 ||
                           static_cast<QImage&>(device).format() == QImage::Format_ARGB32_Premultiplied);
    if (!ownBlend) {
        painter.fillPath(Joined(outlines), color);
        return;
    }

    // The rasterizer adds up the coverage of every edge, even under the
    // non-zero rule, so edges lying on each other would darken their pixels
    // twice; each outline is rasterised alone and the largest coverage kept.
    const QTransform toDevice = painter.worldTransform();
    const QRect page(0, 0, device.width(), device.height());
    std::vector<QRect> boxes;
    QRect area;
    for (const QPainterPath& outline : outlines) {
        boxes.push_back(toDevice.mapRect(outline.boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1) & page);
        area |= boxes.back();
    }
    if (area.isEmpty()) return;

    // One scratch mask for all outlines, all zero between them; it and the
    // coverage are kept for the next fill, so that a redraw does not page in
    // fresh memory.
    thread_local QImage mask;
    thread_local std::vector<std::uint8_t> coverage;
    if (mask.width() < area.width() || mask.height() < area.height()) {
        // The painter's fastest format; the coverage is in the alpha byte.
        mask = QImage(std::max(mask.width(), area.width()), std::max(mask.height(), area.height()),
                      QImage::Format_ARGB32_Premultiplied);
        mask.fill(0);
    }
    coverage.assign(static_cast<std::size_t>(area.width()) * area.height(), 0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        // Nothing beyond the area, whose boxes alone are cleared again.
        maskPainter.setClipRect(QRect(QPoint(0, 0), area.size()));
        maskPainter.setTransform(toDevice * QTransform::fromTranslate(-area.left(), -area.top()));
        for (std::size_t k = 0; k < outlines.size(); ++k) {
            const QRect box = boxes[k].translated(-area.topLeft());
            if (box.isEmpty()) continue;
            maskPainter.fillPath(outlines[k], Qt::black);
            for (int y = box.top(); y <= box.bottom(); ++y) {
                QRgb* covered = reinterpret_cast<QRgb*>(mask.scanLine(y)) + box.left();
                std::uint8_t* kept = &coverage[static_cast<std::size_t>(y) * area.width() + box.left()];
                for (int x = 0; x < box.width(); x += kRun) {
                    const int end = std::min(x + kRun, box.width());
                    if (std::all_of(covered + x, covered + end, [](QRgb c) { return c == 0; })) continue;
                    for (int i = x; i < end; ++i)
                        kept[i] = std::max(kept[i], static_cast<std::uint8_t>(qAlpha(covered[i])));
                    std::fill(covered + x, covered + end, 0);
                }
            }
        }
    }

    // The colour laid over the covered pixels alone, straight into the
    // image, within the painter's clip.
    QImage& image = static_cast<QImage&>(device);
    QRect blended = area;
    if (painter.hasClipping()) blended &= toDevice.mapRect(painter.clipBoundingRect()).toAlignedRect();
    BlendCoverage(image, blended, {coverage.data(), area}, qPremultiply(color.rgba()));
}

}  // namespace vantorel
