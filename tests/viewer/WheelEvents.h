#pragma once

#include <QApplication>
#include <QWheelEvent>

#include "platform/PaintBox32.h"

namespace vantorel {

// A turn of the wheel over (x, y) of the box, as the toolkit delivers it.
inline void Wheel(TPaintBox32& box, std::int32_t x, std::int32_t y, QPoint angleDelta,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF position(x, y);
    QWheelEvent event(position, box.mapToGlobal(position), QPoint(), angleDelta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &event);
}

}  // namespace vantorel
