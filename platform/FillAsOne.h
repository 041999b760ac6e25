#pragma once

#include <span>

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace vantorel {

// Fills the outlines, each by the non-zero rule, as one shape in the colour:
// a pixel that several of them cover gets the largest of their coverages,
// not their sum, so that outlines laid over each other, edges on edges,
// look like one of them. A lone outline is filled as it is. On a vector
// device, or an image other than 32-bit (premultiplied) RGB, the outlines go
// out as one path filled by the non-zero rule.
void FillAsOne(QPainter& painter, std::span<const QPainterPath> outlines, const QColor& color);

}  // namespace vantorel
