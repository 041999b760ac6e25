#pragma once

#include <cstdint>
#include <functional>

#include <QWidget>

#include "platform/Bitmap32.h"
#include "platform/MouseState.h"

namespace vantorel {

class TPaintBox32;

using TMouseButtonEvent =
    std::function<void(TPaintBox32& sender, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y)>;
using TMouseMoveEvent = std::function<void(TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y)>;

// A fixed-size control that shows its back buffer and nothing else: the
// program draws into Buffer and invalidates. Moves are reported with and
// without a button held; while a button is held they keep coming outside
// the control, with coordinates beyond its edges.
class TPaintBox32 : public QWidget {
public:
    TPaintBox32(QWidget* parent, std::int32_t width, std::int32_t height);

    TBitmap32 Buffer;
    std::int32_t Tag = 0;

    TMouseButtonEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseButtonEvent OnMouseUp;

    // Shows the buffer as it is now, at the next repaint.
    void Invalidate() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace vantorel
