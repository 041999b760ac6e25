#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "platform/Bitmap32.h"
#include "platform/MouseState.h"

namespace vantorel {

class TPaintBox32;

using TMouseButtonEvent =
    std::function<void(TPaintBox32& sender, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y)>;
using TMouseMoveEvent = std::function<void(TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y)>;
using TPaintBoxEvent = std::function<void(TPaintBox32& sender)>;
// The wheel turned over (x, y) by (deltaX, deltaY), in eighths of a degree:
// kWheelNotch for a notch, less for each step of a finer wheel or touchpad.
// Positive deltaY turns away from the user, positive deltaX to the left.
using TMouseWheelEvent = std::function<void(TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y,
                                            std::int32_t deltaX, std::int32_t deltaY)>;
// A key pressed while the control has the focus, as a Qt::Key; returns
// whether it was used, else the key goes on to the window.
using TKeyDownEvent = std::function<bool(TPaintBox32& sender, int key)>;

constexpr std::int32_t kWheelNotch = 120;

// A fixed-size control that shows its back buffer and nothing else: the
// program draws into Buffer and invalidates. Moves are reported with and
// without a button held; while a button is held they keep coming outside
// the control, with coordinates beyond its edges. The buffer has the
// device pixel ratio of the control's screen: when the screen changes, it
// is made anew, blank, and OnRescale draws it again.
class TPaintBox32 : public QWidget {
public:
    TPaintBox32(QWidget* parent, std::int32_t width, std::int32_t height);

    TBitmap32 Buffer;
    std::int32_t Tag = 0;

    TMouseButtonEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseButtonEvent OnMouseUp;
    // The pointer left the control.
    TPaintBoxEvent OnMouseLeave;
    TMouseWheelEvent OnMouseWheel;
    TKeyDownEvent OnKeyDown;
    TPaintBoxEvent OnRescale;

    // Shows the buffer as it is now, at the next repaint.
    void Invalidate() { update(); }

    // Makes the buffer anew at ratio device pixels to a logical one, as a
    // change of screen does, unless it has that ratio already.
    void SetDevicePixelRatio(double ratio);

    // A note shown in the middle of the box, over the buffer, until it is
    // set empty; it is never in the buffer's pixels.
    void SetNote(const std::string& note);
    const std::string& Note() const { return NoteText; }

    // The keys the box takes, while it has the focus, before the window's
    // shortcuts of the same keys (without modifiers).
    std::vector<int> OwnKeys;

    // Whether the box, while it has the keyboard focus, shows a dotted
    // frame over the buffer (never in its pixels).
    bool ShowsFocus = false;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void PaintNote(QPainter& painter);
    void PaintFocusFrame(QPainter& painter);

    std::string NoteText;
    // The screen's ratio when the buffer last followed it; a ratio set
    // otherwise stays until the screen's changes.
    double ScreenRatio;
};

}  // namespace vantorel
