#include "platform/PaintBox32.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace vantorel {
namespace {

TMouseButton ButtonOf(const QMouseEvent& event) {
    switch (event.button()) {
        case Qt::LeftButton: return TMouseButton::Left;
        case Qt::RightButton: return TMouseButton::Right;
        case Qt::MiddleButton: return TMouseButton::Middle;
        default: return TMouseButton::Other;
    }
}

// Left comes from the buttons held after the event, so it is true in the left button's press and
// already false in its release.
TShiftState ShiftOf(const QSinglePointEvent& event) {
    return {event.modifiers().testFlag(Qt::ControlModifier), event.modifiers().testFlag(Qt::ShiftModifier),
            event.buttons().testFlag(Qt::LeftButton)};
}

// Positions are rounded, not cut: 9.6 becomes 10.
std::int32_t XOf(const QSinglePointEvent& event) { return event.position().toPoint().x(); }
std::int32_t YOf(const QSinglePointEvent& event) { return event.position().toPoint().y(); }

}  // namespace

TPaintBox32::TPaintBox32(QWidget* parent, std::int32_t width, std::int32_t height)
    : QWidget(parent), Buffer(width, height), ScreenRatio(devicePixelRatioF()) {
    setFixedSize(width, height);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // Every pixel comes from the buffer: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // No callback can be set yet, so the owner has to do the first drawing itself.
    SetDevicePixelRatio(ScreenRatio);
}

void TPaintBox32::SetDevicePixelRatio(double ratio) {
    // Rebuilding loses everything drawn, so an unchanged ratio must leave the buffer alone.
    if (ratio == Buffer.Ratio()) return;
    Buffer = TBitmap32(width(), height(), ratio);
    if (OnRescale) OnRescale(*this);
}

void TPaintBox32::paintEvent(QPaintEvent*) {
    // A move to another screen, or a change of its scale, repaints the window.
    if (devicePixelRatioF() != ScreenRatio) {
        // The test is against the ratio last seen, not the buffer's: on a screen at 1, a buffer
        // set to 2 by SetDevicePixelRatio survives repaints.
        ScreenRatio = devicePixelRatioF();
        SetDevicePixelRatio(ScreenRatio);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, Buffer.View());
    if (!NoteText.empty()) PaintNote(painter);
    if (ShowsFocus && hasFocus()) PaintFocusFrame(painter);
}

void TPaintBox32::SetNote(const std::string& note) {
    if (note == NoteText) return;
    NoteText = note;
    update();
}

void TPaintBox32::PaintNote(QPainter& painter) {
    // Dark grey on the buffer, centred and wrapped inside a margin.
    constexpr int kMargin = 40;
    painter.setPen(QColor(0x55, 0x55, 0x55));
    painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromStdString(NoteText));
}

void TPaintBox32::PaintFocusFrame(QPainter& painter) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // A one-pixel pen reaches one pixel past the rectangle's size, so in a box 100 wide the
    // reduced frame has its right side on column 99, still inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TPaintBox32::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The frame exists only in what paintEvent draws, so gaining or losing the focus needs a
    // repaint.
    if (ShowsFocus) update();
}

void TPaintBox32::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (ShowsFocus) update();
}

void TPaintBox32::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) OnMouseDown(*this, ButtonOf(*event), ShiftOf(*event), XOf(*event), YOf(*event));
}

void TPaintBox32::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) OnMouseMove(*this, ShiftOf(*event), XOf(*event), YOf(*event));
}

void TPaintBox32::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) OnMouseUp(*this, ButtonOf(*event), ShiftOf(*event), XOf(*event), YOf(*event));
}

void TPaintBox32::leaveEvent(QEvent*) {
    if (OnMouseLeave) OnMouseLeave(*this);
}

void TPaintBox32::wheelEvent(QWheelEvent* event) {
    if (!OnMouseWheel) {
        // The base class ignores the event, which lets a parent, such as a scroll area, use the
        // wheel.
        QWidget::wheelEvent(event);
        return;
    }
    const QPoint delta = event->angleDelta();
    OnMouseWheel(*this, ShiftOf(*event), XOf(*event), YOf(*event), delta.x(), delta.y());
}

bool TPaintBox32::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && std::ranges::find(OwnKeys, key->key()) != OwnKeys.end()) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TPaintBox32::keyPressEvent(QKeyEvent* event) {
    // An unused key climbs to the parents through the base class; in a TForm this is how Enter
    // reaches the default button.
    if (!OnKeyDown || !OnKeyDown(*this, event->key())) QWidget::keyPressEvent(event);
}

}  // namespace vantorel
