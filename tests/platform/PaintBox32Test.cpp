/*
 * Checks a widget that shows a pixel buffer and hands mouse, wheel and key input to callbacks.
 * Painting is tested by writing into the buffer, grabbing the widget as an image and comparing
 * pixels. Input is tested by building a Qt event, sending it straight to the box and comparing
 * what the callback received; sendEvent returns only after delivery, so the callbacks may refer to
 * locals of the test. For wheel and key events the accepted flag counts as well, since it decides
 * whether Qt offers the event to the parent.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

#include <optional>
#include <vector>

#include "platform/PaintBox32.h"

namespace vantorel {
namespace {

TEST(PaintBox32, HasABufferOfItsOwnSize) {
    TPaintBox32 box(nullptr, 196, 16);
    EXPECT_EQ(box.width(), 196);
    EXPECT_EQ(box.height(), 16);
    // Equal limits fix the size, so a layout cannot stretch the box away from the size its buffer
    // was built for.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.Buffer.Width(), 196);
    EXPECT_EQ(box.Buffer.Height(), 16);
}

TEST(PaintBox32, ShowsExactlyWhatIsInItsBuffer) {
    TPaintBox32 box(nullptr, 40, 30);
    box.Buffer.Clear(0xFF2040A0);
    // Written with alpha 0 but expected back as 0xFFCCCCCC: the buffer's alpha has no effect on
    // what is shown.
    box.Buffer.SetPixel(5, 6, 0x00CCCCCC);
    // The last column and row of a 40 x 30 buffer, so a picture that is shifted or cut short would
    // be noticed.
    box.Buffer.SetPixel(39, 29, 0xFFDD00FF);
    box.Invalidate();
    // A grabbed pixmap's format depends on the platform. RGB32 gives pixels as 0xFFRRGGBB, which
    // can be compared with the constants below.
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(40, 30));
    EXPECT_EQ(shown.pixel(5, 6), 0xFFCCCCCCu);
    EXPECT_EQ(shown.pixel(39, 29), 0xFFDD00FFu);
    EXPECT_EQ(shown.pixel(0, 0), 0xFF2040A0u);
}

TEST(PaintBox32, RebuildsItsBufferForAnotherDevicePixelRatioAndAsksForItAgain) {
    TPaintBox32 box(nullptr, 196, 16);
    int redraws = 0;
    box.OnRescale = [&](TPaintBox32& sender) {
        EXPECT_EQ(&sender, &box);
        ++redraws;
    };
    // The buffer is counted in device pixels, the widget in logical ones: 196 x 16 at ratio 2
    // needs 392 x 32, while box.size() stays the same. The new buffer has to be drawn again, hence
    // the one call of OnRescale.
    box.SetDevicePixelRatio(2.0);
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(box.Buffer.Width(), 392);
    EXPECT_EQ(box.Buffer.Height(), 32);
    EXPECT_EQ(box.Buffer.Ratio(), 2.0);
    EXPECT_EQ(box.size(), QSize(196, 16));
    // The same ratio again must neither rebuild the buffer nor ask for a redraw.
    box.SetDevicePixelRatio(2.0);
    EXPECT_EQ(redraws, 1);
}

// One record type serves the press, move and release callbacks, so a test can compare a single
// list. Button is empty for a move, whose callback has no button argument.
struct MouseRecord {
    QEvent::Type Kind;
    std::optional<TMouseButton> Button;
    bool Ctrl;
    bool Shift;
    bool Left;
    int X;
    int Y;

    friend bool operator==(const MouseRecord&, const MouseRecord&) = default;
};

// GoogleTest finds this function by argument-dependent lookup and uses it in failure messages. A
// missing button prints as -1.
void PrintTo(const MouseRecord& r, std::ostream* out) {
    *out << r.Kind << " button " << (r.Button ? static_cast<int>(*r.Button) : -1) << " ctrl " << r.Ctrl
         << " shift " << r.Shift << " left " << r.Left << " at " << r.X << ", " << r.Y;
}

// As in Qt, Button is the one that caused the event and Buttons are those held down after it. A
// press therefore has its button in both, a release only in Button, and a move has NoButton as its
// cause.
struct MouseCase {
    const char* Name;
    QEvent::Type Kind;
    Qt::MouseButton Button;
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
    QPoint Position;
    MouseRecord Expected;
};

class MouseTest : public testing::TestWithParam<MouseCase> {};

TEST_P(MouseTest, PassesButtonShiftStateAndPosition) {
    const MouseCase& c = GetParam();
    TPaintBox32 box(nullptr, 528, 528);
    std::vector<MouseRecord> records;
    box.OnMouseDown = [&](TPaintBox32& sender, TMouseButton button, TShiftState shift, std::int32_t x,
                          std::int32_t y) {
        EXPECT_EQ(&sender, &box);
        records.push_back({QEvent::MouseButtonPress, button, shift.Ctrl, shift.Shift, shift.Left, x, y});
    };
    box.OnMouseMove = [&](TPaintBox32&, TShiftState shift, std::int32_t x, std::int32_t y) {
        records.push_back({QEvent::MouseMove, std::nullopt, shift.Ctrl, shift.Shift, shift.Left, x, y});
    };
    box.OnMouseUp = [&](TPaintBox32&, TMouseButton button, TShiftState shift, std::int32_t x, std::int32_t y) {
        records.push_back({QEvent::MouseButtonRelease, button, shift.Ctrl, shift.Shift, shift.Left, x, y});
    };
    // Sending the event directly skips Qt's search for the widget under the pointer, so positions
    // outside the box can be delivered too.
    QMouseEvent event(c.Kind, QPointF(c.Position), box.mapToGlobal(QPointF(c.Position)), c.Button, c.Buttons,
                      c.Modifiers);
    QApplication::sendEvent(&box, &event);
    // Comparing the whole list also proves that exactly one callback ran, and ran once.
    EXPECT_EQ(records, std::vector<MouseRecord>{c.Expected});
}

// The left flag follows the buttons held, not the one that caused the event: it is false for
// LeftUp, where the button is already up, and true for ShiftDragOutside. That case also expects
// -15, 600 unchanged, so positions outside the 528 x 528 box are not clamped.
INSTANTIATE_TEST_SUITE_P(
    Events, MouseTest,
    testing::Values(
        MouseCase{"LeftDown", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier, {10, 20},
                  {QEvent::MouseButtonPress, TMouseButton::Left, false, false, true, 10, 20}},
        MouseCase{"CtrlLeftDown", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier,
                  {0, 527}, {QEvent::MouseButtonPress, TMouseButton::Left, true, false, true, 0, 527}},
        MouseCase{"RightDown", QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Qt::ShiftModifier,
                  {3, 4}, {QEvent::MouseButtonPress, TMouseButton::Right, false, true, false, 3, 4}},
        MouseCase{"MoveWithoutButton", QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier, {330, 429},
                  {QEvent::MouseMove, std::nullopt, false, false, false, 330, 429}},
        MouseCase{"ShiftDragOutside", QEvent::MouseMove, Qt::NoButton, Qt::LeftButton,
                  Qt::ShiftModifier | Qt::ControlModifier, {-15, 600},
                  {QEvent::MouseMove, std::nullopt, true, true, true, -15, 600}},
        MouseCase{"LeftUp", QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Qt::NoModifier, {7, 8},
                  {QEvent::MouseButtonRelease, TMouseButton::Left, false, false, false, 7, 8}}),
    [](const testing::TestParamInfo<MouseCase>& testCase) { return testCase.param.Name; });

// Shift is the expected state; the test compares its Ctrl and Shift flags and leaves Left out.
struct WheelCase {
    const char* Name;
    QPoint Position;
    QPoint AngleDelta;
    Qt::KeyboardModifiers Modifiers;
    TShiftState Shift;
};

class WheelTest : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelTest, PassesPositionAngleDeltaAndShiftState) {
    const WheelCase& c = GetParam();
    TPaintBox32 box(nullptr, 528, 528);
    int calls = 0;
    box.OnMouseWheel = [&](TPaintBox32& sender, TShiftState shift, std::int32_t x, std::int32_t y,
                           std::int32_t deltaX, std::int32_t deltaY) {
        ++calls;
        EXPECT_EQ(&sender, &box);
        EXPECT_EQ(QPoint(x, y), c.Position);
        EXPECT_EQ(QPoint(deltaX, deltaY), c.AngleDelta);
        EXPECT_EQ(shift.Ctrl, c.Shift.Ctrl);
        EXPECT_EQ(shift.Shift, c.Shift.Shift);
    };
    // The pixel delta is left at zero, so the values the callback gets can only come from the
    // angle delta.
    QWheelEvent event(QPointF(c.Position), box.mapToGlobal(QPointF(c.Position)), QPoint(), c.AngleDelta,
                      Qt::NoButton, c.Modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &event);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.isAccepted());
}

// Deltas must arrive as they are: the 15 of TouchpadStep is neither rounded to a notch nor
// dropped, the sign is kept, and Horizontal keeps its value in x.
INSTANTIATE_TEST_SUITE_P(
    Events, WheelTest,
    testing::Values(WheelCase{"NotchAway", {100, 200}, {0, kWheelNotch}, Qt::NoModifier, {}},
                    WheelCase{"NotchTowards", {0, 527}, {0, -kWheelNotch}, Qt::NoModifier, {}},
                    WheelCase{"TouchpadStep", {264, 264}, {0, 15}, Qt::NoModifier, {}},
                    WheelCase{"Horizontal", {5, 6}, {-kWheelNotch, 0}, Qt::NoModifier, {}},
                    WheelCase{"ShiftNotch", {330, 429}, {0, kWheelNotch}, Qt::ShiftModifier, {false, true, false}}),
    [](const testing::TestParamInfo<WheelCase>& testCase) { return testCase.param.Name; });

TEST(PaintBox32, WithoutAWheelHandlerLeavesTheWheelToItsParent) {
    TPaintBox32 box(nullptr, 40, 30);
    QWheelEvent event(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, kWheelNotch), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &event);
    // An event left unaccepted is what Qt offers to the parent, so a surrounding scroll area can
    // still use it.
    EXPECT_FALSE(event.isAccepted());
}

// The handler's answer decides whether the key goes on to the parent.
TEST(PaintBox32, PassesKeysAndForwardsTheOnesNotUsed) {
    // Declared before the box so that it is destroyed after it. In the other order the parent
    // would delete a child that lives on the stack.
    QWidget parent;
    TPaintBox32 box(&parent, 40, 30);
    std::vector<int> keys;
    box.OnKeyDown = [&](TPaintBox32& sender, int key) {
        EXPECT_EQ(&sender, &box);
        keys.push_back(key);
        // Uses the left arrow and declines any other key; the box turns this answer into the
        // event's accepted flag.
        return key == Qt::Key_Left;
    };
    const std::pair<Qt::Key, bool> cases[] = {{Qt::Key_Left, true}, {Qt::Key_A, false}};
    for (const auto& [key, used] : cases) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
        // The declined A goes on to the parent, a plain QWidget, which ignores it as well, so the
        // event ends unaccepted.
        EXPECT_EQ(event.isAccepted(), used) << key;
    }
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Left, Qt::Key_A}));
}

}  // namespace
}  // namespace vantorel
